/*
 * Packs the texts of all entries into one string and keeps a record of start and lengths for each,
 * from which an entry is rebuilt as views on demand. Writing and reading share one fixed field
 * order, with no separators stored, so the two must change together.
 */
#include "archivers/listing.h"

namespace archivers {

void Listing::addField(std::string_view field, std::uint32_t &length) {
    const std::size_t before = text_.size();
    if (field.find_first_of("*\t\n") == std::string_view::npos) {
        text_.append(field);
    } else {
        // A program's placeholder such as lhasa's "******" for a folder's
        // ratio shows nothing.
        for (const char c : field)
            if (c != '*' && c != '\t' && c != '\n')
                text_ += c;
    }
    length = static_cast<std::uint32_t>(text_.size() - before);
}

void Listing::add(const Entry &entry) {
    Record r{};
    // Only the start is stored; later fields are found by summing lengths. A 5-byte name at 100
    // puts the date at 105.
    r.start = text_.size();
    text_.append(entry.name);
    r.name = static_cast<std::uint32_t>(entry.name.size());
    addField(entry.date, r.date);
    addField(entry.size, r.size);
    addField(entry.origSize, r.origSize);
    addField(entry.ratio, r.ratio);
    r.encrypted = entry.encrypted;
    r.special = entry.special;
    records_.push_back(r);
}

void Listing::append(const Listing &batch) {
    // Taken before the text grows: a batch record starting at 20, appended to 300 bytes, then
    // starts at 320.
    const std::size_t shift = text_.size();
    text_ += batch.text_;
    records_.reserve(records_.size() + batch.records_.size());
    for (Record r : batch.records_) {
        r.start += shift;
        records_.push_back(r);
    }
}

void Listing::reserve(std::size_t entries, std::size_t bytes) {
    records_.reserve(entries);
    text_.reserve(bytes);
}

Entry Listing::operator[](std::size_t index) const {
    // The index is not checked: it must be below size().
    const Record &r = records_[index];
    const std::string_view text(text_);
    std::size_t at = r.start;
    const auto next = [&](std::uint32_t length) {
        const std::string_view field = text.substr(at, length);
        at += length;
        return field;
    };
    Entry e;
    e.name = next(r.name);
    e.date = next(r.date);
    e.size = next(r.size);
    e.origSize = next(r.origSize);
    e.ratio = next(r.ratio);
    e.encrypted = r.encrypted;
    e.special = r.special;
    return e;
}

void Listing::markEncrypted(std::size_t index) { records_[index].encrypted = true; }

} // namespace archivers
