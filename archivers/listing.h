#pragma once
// An archive's entries as its listing gave them: every parser makes Entry
// values, a Listing keeps them, and the worker's report, the window's list,
// the folder tree and the operations' checks share one Listing read-only
// (std::shared_ptr<const Listing>). The contents list file is written from
// it (archivers/contents_list.h).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace archivers {

// One entry as listed. Its texts are shown as they are; a size left empty
// is one the archiver did not say. The views are into whatever made the
// entry: a parser's text, or the Listing that holds it.
struct Entry {
    std::string_view name;     // as listed (a back-end may spell a line feed in it)
    std::string_view date;
    std::string_view size;     // stored (compressed) size
    std::string_view origSize; // uncompressed size
    std::string_view ratio;
    bool encrypted = false;    // it needs a password to be read
    bool special = false;      // a device, FIFO or socket: never extracted

    // A folder's own entry: its name ends in '/'.
    bool isFolder() const { return name.ends_with('/'); }
};

// The entries in the order listed, their texts held in one block: 100,000
// entries cost a few allocations, not one per field. Entries are added at
// the end only, so an index always names the same entry; a later batch of
// the same listing is appended as it comes.
class Listing {
public:
    // Copies the entry in. The fields after the name never hold '*', a tab
    // or a line feed (the contents list's separators): they are left out.
    void add(const Entry &entry);
    // Appends a batch listed after these entries.
    void append(const Listing &batch);
    void reserve(std::size_t entries, std::size_t bytes);

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    // A view into this listing: valid while it lives and nothing is added.
    Entry operator[](std::size_t index) const;

    // Marks the entry as encrypted.
    void markEncrypted(std::size_t index);

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Entry;
        Iterator() = default;
        Iterator(const Listing *listing, std::size_t index) : listing_(listing), index_(index) {}
        Entry operator*() const { return (*listing_)[index_]; }
        Iterator &operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator &other) const { return index_ == other.index_; }

    private:
        const Listing *listing_ = nullptr;
        std::size_t index_ = 0;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    // Where an entry's fields stand in text_, one after the other.
    struct Record {
        std::size_t start;
        std::uint32_t name, date, size, origSize, ratio;
        bool encrypted, special;
    };
    void addField(std::string_view field, std::uint32_t &length);

    std::string text_;
    std::vector<Record> records_;
};

using SharedListing = std::shared_ptr<const Listing>;

} // namespace archivers
