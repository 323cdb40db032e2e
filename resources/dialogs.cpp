#include "resources/dialogs.h"

namespace resources {
namespace {

using platform::Ctl;
using platform::DlgItem;
using platform::DlgTemplate;

constexpr DlgItem kAbout[] = {
    {Ctl::Group},
    {Ctl::Icon},
    {Ctl::Bitmap, 1000},
    {Ctl::CentreText, 0, "Pelzor"},
    {Ctl::CentreText, 0, "Version 3.0"},
    {Ctl::CentreText, 0, "Copyright 2026 the Pelzor developers"},
    {Ctl::CentreText, 3, ""},
    {Ctl::CentreText, 0, "Technical support"},
    {Ctl::CentreText, 0, "Report problems to the Pelzor project's issue tracker"},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "Close"},
};

constexpr DlgTemplate kTemplates[] = {
    {90, "idw_About", "Product Information", kAbout},
};

} // namespace

std::span<const DlgTemplate> dialogTemplates() { return kTemplates; }

} // namespace resources
