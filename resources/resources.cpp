// The library holds Qt resources only (help pages, icon, logo); this file gives
// it the one source a library needs.
namespace resources {}
