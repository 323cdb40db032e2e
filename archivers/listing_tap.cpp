#include "archivers/listing_tap.h"

namespace archivers {

void ListingTap::restart() {
    pending_.clear();
    parsed_ = Listing();
    taken_ = 0;
    state_ = PieceState();
}

void ListingTap::take(std::string_view output) {
    taken_ += output.size();
    const std::string_view end = parser_.end;
    // A piece's end may have begun in the output before: look from there on,
    // never again through what was looked at already.
    const std::size_t from = pending_.size() + 1 > end.size() ? pending_.size() + 1 - end.size() : 0;
    pending_.append(output);
    const auto found = std::string_view(pending_).substr(from).rfind(end);
    if (found == std::string_view::npos)
        return;
    const std::size_t whole = from + found + end.size();
    parse(std::string_view(pending_).substr(0, whole), false);
    pending_.erase(0, whole);
}

void ListingTap::parse(std::string_view pieces, bool last) { parser_.parse(pieces, parsed_, state_, last); }

std::optional<Listing> ListingTap::finish(std::uint64_t captureBytes) {
    if (taken_ != captureBytes)
        return std::nullopt;
    parse(pending_, true);
    pending_.clear();
    return std::move(parsed_);
}

} // namespace archivers
