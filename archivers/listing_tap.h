#pragma once
// A listing parsed while its program writes it, so that little is left to
// parse when the run ends. It must be given every byte of the capture file
// in order; when it was not (a runner that does not watch its runs), the
// file is parsed whole after the run instead.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archivers/backend.h"
#include "platform/process.h"

namespace archivers {

class ListingTap {
public:
    explicit ListingTap(const PieceParser &parser) : parser_(parser) {}

    // A run starts: its capture file starts empty.
    void restart();
    // The output as it comes: every whole piece in it is parsed now.
    void take(std::string_view output);
    // Once the run has ended: the whole listing's entries, or none when
    // what was taken is not the capture file of captureBytes bytes.
    std::optional<Listing> finish(std::uint64_t captureBytes);

private:
    void parse(std::string_view pieces, bool last);

    const PieceParser &parser_;
    std::string pending_; // since the last whole piece
    Listing parsed_;
    std::uint64_t taken_ = 0;
    PieceState state_;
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
