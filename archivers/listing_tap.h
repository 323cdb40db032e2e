#pragma once
// A listing parsed while its program writes it, so that little is left to
// parse when the run ends, and so that the rows can be shown before it
// ends. It must be given every byte of the capture file in order; when it
// was not (a runner that does not watch its runs), the file is parsed whole
// after the run instead.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archivers/backend.h"
#include "archivers/progress.h"
#include "platform/process.h"

namespace archivers {

class ListingTap {
public:
    // A back-end's own piece parser (7z's blocks, tar's lines).
    explicit ListingTap(const PieceParser &parser) : parser_(&parser), end_(parser.end) {}
    // A listing of marked table lines (Info-ZIP, LHA), line by line.
    explicit ListingTap(const ListingFormat &format) : format_(&format), end_("\n") {}
    // A tap for the back-end's listing; none when it can only be parsed whole
    // (a JSON document, a single file's one line).
    static std::optional<ListingTap> of(const Backend &b);

    // Batches of the entries parsed go to this control while the program
    // runs: the first as soon as there are any, then at most one every
    // kBatchInterval.
    void sendBatchesTo(RunControl *control) { batches_ = control; }
    static constexpr std::chrono::milliseconds kBatchInterval{100};

    // A run starts: its capture file starts empty.
    void restart();
    // The output as it comes: every whole piece in it is parsed now.
    void take(std::string_view output);
    // Once the run has ended: the whole listing's entries, or none when
    // what was taken is not the capture file of captureBytes bytes.
    std::optional<Listing> finish(std::uint64_t captureBytes);
    // The entries of the whole pieces taken so far (a run stopped part
    // way): what it listed before it stopped.
    Listing partial();

private:
    void parse(std::string_view pieces, bool last);
    void sendBatch();

    const PieceParser *parser_ = nullptr;
    const ListingFormat *format_ = nullptr;
    std::string_view end_;
    std::string pending_; // since the last whole piece
    Listing parsed_;
    std::uint64_t taken_ = 0;
    PieceState state_;
    RunControl *batches_ = nullptr;
    std::size_t sent_ = 0; // entries sent in batches
    std::chrono::steady_clock::time_point nextBatch_{};
};

// A watch that gives the output to a listing tap on its way to the watch
// it stands in for.
class TappedWatch : public platform::RunWatch {
public:
    TappedWatch(platform::RunWatch &inner, ListingTap &tap) : inner_(inner), tap_(tap) {}

    bool cancelRequested() override { return inner_.cancelRequested(); }
    void output(std::string_view text) override {
        tap_.take(text);
        inner_.output(text);
    }
    bool mayEnd(pid_t program) override { return inner_.mayEnd(program); }
    std::uint64_t fileSizeLimit() const override { return inner_.fileSizeLimit(); }
    bool endsWithCaller() const override { return inner_.endsWithCaller(); }

private:
    platform::RunWatch &inner_;
    ListingTap &tap_;
};

} // namespace archivers
