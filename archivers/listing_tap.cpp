#include "archivers/listing_tap.h"

namespace archivers {

std::optional<ListingTap> ListingTap::of(const Backend &b) {
    if (b.pieces.parse)
        return ListingTap(b.pieces);
    if (!b.parse && !b.listing.startMarkers.empty())
        return ListingTap(b.listing);
    return std::nullopt;
}

void ListingTap::restart() {
    pending_.clear();
    parsed_ = Listing();
    taken_ = 0;
    state_ = PieceState();
    sent_ = 0;
    nextBatch_ = {};
}

void ListingTap::take(std::string_view output) {
    taken_ += output.size();
    // A piece's end may have begun in the output before: look from there on,
    // never again through what was looked at already.
    const std::size_t from = pending_.size() + 1 > end_.size() ? pending_.size() + 1 - end_.size() : 0;
    pending_.append(output);
    const auto found = std::string_view(pending_).substr(from).rfind(end_);
    if (found == std::string_view::npos)
        return;
    const std::size_t whole = from + found + end_.size();
    parse(std::string_view(pending_).substr(0, whole), false);
    pending_.erase(0, whole);
    sendBatch();
}

void ListingTap::parse(std::string_view pieces, bool last) {
    if (parser_)
        parser_->parse(pieces, parsed_, state_, last);
    else
        parseListingPieces(*format_, pieces, parsed_, state_);
}

// Copies, not shares: the batch is the receiver's own value.
void ListingTap::sendBatch() {
    if (!batches_ || sent_ == parsed_.size())
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now < nextBatch_)
        return;
    nextBatch_ = now + kBatchInterval;
    Listing batch;
    for (std::size_t i = sent_; i < parsed_.size(); ++i)
        batch.add(parsed_[i]);
    sent_ = parsed_.size();
    batches_->listed(std::move(batch));
}

std::optional<Listing> ListingTap::finish(std::uint64_t captureBytes) {
    if (taken_ != captureBytes)
        return std::nullopt;
    parse(pending_, true);
    pending_.clear();
    return std::move(parsed_);
}

Listing ListingTap::partial() {
    parse({}, true); // an entry held for the next piece is whole
    pending_.clear();
    return std::move(parsed_);
}

} // namespace archivers
