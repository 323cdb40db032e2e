/*
 * A read-only text control that keeps its text as UTF-8 with an index of line starts and lays out
 * pieces of lines only on demand. setText() converts the bytes and builds the index; painting,
 * keys and mouse then go through lineLayout() and the piece functions. Keys, mouse and find()
 * change the selection through select(), which marks lines and limits how often they are shown.
 * Positions are byte offsets into the converted text; Qt's UTF-16 positions matter only within a
 * piece or a searched line. The functions at the end reach the view through its window handle.
 */
#include "platform/text_view.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

// ---- The text -------------------------------------------------------------

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isUtf8(std::string_view s) {
    const auto *p = reinterpret_cast<const unsigned char *>(s.data());
    const auto *end = p + s.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        // length is the number of bytes in the sequence, code its value so far, and least the
        // smallest value that needs that many bytes.
        std::size_t length = 0;
        std::uint32_t code = 0;
        std::uint32_t least = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2, code = c & 0x1F, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, code = c & 0x0F, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, code = c & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before the missing bytes are read.
        if (static_cast<std::size_t>(end - p) < length)
            return false;
        for (std::size_t i = 1; i < length; ++i) {
            if (!isContinuation(p[i]))
                return false;
            // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC, the
            // euro sign.
            code = (code << 6) | (p[i] & 0x3F);
        }
        // An overlong form falls below least: C0 80 decodes to 0, which is under 0x80.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += length;
    }
    return true;
}

// The bytes as UTF-8 with "\n" for CR LF and a lone CR. Valid UTF-8 is
// changed in place; Latin-1 is widened into a new string.
std::string shownText(std::string &&bytes) {
    // It is all or nothing: a single invalid sequence makes the whole text count as Latin-1.
    if (isUtf8(bytes)) {
        // Each step writes one byte and reads one or two, so out never overtakes in and no unread
        // byte is overwritten.
        std::size_t out = 0;
        for (std::size_t in = 0; in < bytes.size(); ++in) {
            if (bytes[in] == '\r') {
                bytes[out++] = '\n';
                if (in + 1 < bytes.size() && bytes[in + 1] == '\n')
                    ++in;
            } else {
                bytes[out++] = bytes[in];
            }
        }
        bytes.resize(out);
        return std::move(bytes);
    }
    std::string text;
    // Leaves room for one byte in eight to widen; with more than that the string just grows again.
    text.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t in = 0; in < bytes.size(); ++in) {
        const auto c = static_cast<unsigned char>(bytes[in]);
        if (c == '\r') {
            text += '\n';
            if (in + 1 < bytes.size() && bytes[in + 1] == '\n')
                ++in;
        } else if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            // A Latin-1 byte is its own code point and takes two bytes from 0x80 on: E9 becomes C3
            // A9.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    std::string().swap(bytes);
    return text;
}

// UTF-16 units of a UTF-8 piece (Qt's positions within a laid-out piece).
int utf16Length(std::string_view s) {
    int n = 0;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        // A character counts once, at its first byte, and once more from F0 on, where UTF-16 needs
        // a surrogate pair: U+1F600 has four bytes and counts 2.
        n += !isContinuation(c) + (c >= 0xF0);
    }
    return n;
}

// The byte offset in a UTF-8 piece of a UTF-16 position in it.
std::size_t byteOffsetOf(std::string_view s, int units) {
    std::size_t at = 0;
    while (at < s.size() && units > 0) {
        const auto c = static_cast<unsigned char>(s[at]);
        // A position between the halves of a surrogate pair takes units below zero and ends up
        // behind the character, so the offset returned does not split one.
        units -= 1 + (c >= 0xF0);
        ++at;
        while (at < s.size() && isContinuation(static_cast<unsigned char>(s[at])))
            ++at;
    }
    return at;
}

QString qstring(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// ---- Searching ------------------------------------------------------------

struct Match {
    // Byte offsets into the searched text; end is one past the match.
    std::size_t begin = 0;
    std::size_t end = 0;
};

bool isAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

unsigned char asciiLower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

std::optional<Match> findExact(std::string_view text, std::size_t from, std::string_view needle) {
    const std::size_t at = text.find(needle, from);
    if (at == std::string_view::npos)
        return std::nullopt;
    return Match{at, at + needle.size()};
}

// An ASCII text in either case, on the bytes (the bytes of other
// characters never equal an ASCII letter in UTF-8).
std::optional<Match> findAsciiFolded(std::string_view text, std::size_t from, std::string_view needle) {
    // The needle must not be empty; find() sees to that.
    const auto first = asciiLower(static_cast<unsigned char>(needle[0]));
    // One past the last place where the needle still fits: 10 bytes and a needle of 3 give 8, so 0
    // to 7 are tried. A needle longer than the text gives 0, and the loop does not run.
    const std::size_t last = text.size() < needle.size() ? 0 : text.size() - needle.size() + 1;
    for (std::size_t at = from; at < last; ++at) {
        if (asciiLower(static_cast<unsigned char>(text[at])) != first)
            continue;
        std::size_t i = 1;
        while (i < needle.size() && asciiLower(static_cast<unsigned char>(text[at + i])) ==
                                        asciiLower(static_cast<unsigned char>(needle[i])))
            ++i;
        if (i == needle.size())
            return Match{at, at + needle.size()};
    }
    return std::nullopt;
}

// Any other text in either case, line by line (what is searched for is one
// line: it comes from a one-line entry field).
std::optional<Match> findFolded(std::string_view text, std::size_t from, std::string_view needle) {
    const QString what = qstring(needle);
    // from may equal the size, which searches one last empty line; the step past its end then
    // stops the loop.
    while (from <= text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(from, end - from);
        const qsizetype at = qstring(line).indexOf(what, 0, Qt::CaseInsensitive);
        if (at >= 0) {
            // Qt answers in UTF-16 units, which are turned back into bytes: after one two-byte
            // letter, unit 1 is byte 2. The length is counted off in the text, not taken from the
            // needle's bytes, since a letter's other case may take a different number of them.
            const std::size_t begin = byteOffsetOf(line, static_cast<int>(at));
            const std::size_t length = byteOffsetOf(line.substr(begin), static_cast<int>(what.size()));
            return Match{from + begin, from + begin + length};
        }
        from = end + 1;
    }
    return std::nullopt;
}

// ---- The control ----------------------------------------------------------

constexpr int kMargin = 4;             // pixels left of the text
constexpr std::size_t kPiece = 1024;   // a line is laid out in pieces of at most this many bytes
constexpr qreal kTabStop = 80;
constexpr int kFrame = 16;             // milliseconds: changes are shown at most once in this

// Pieces are set side by side: the blanks at the end of one are part of
// its width.
QTextOption pieceOption() {
    // Used for laying out as well as for measuring, so both treat tabs and trailing blanks alike
    // and a piece keeps its place when it is laid out later.
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(kTabStop);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    return option;
}

// Only setText() changes the text, which is what lets the line index, the layouts and the
// selection stay valid between calls. The selection runs between anchor_, where it began, and
// cursor_, which moves; either may be the larger, and when they are equal there is just a caret.
class TextView : public QAbstractScrollArea {
public:
    explicit TextView(QWidget *parent) : QAbstractScrollArea(parent) {
        // With both bars always there, a changed scroll range does not alter the size of the
        // viewport.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setFrameShape(QFrame::StyledPanel);
        setFocusPolicy(Qt::StrongFocus);
        viewport()->setCursor(Qt::IBeamCursor);
        viewport()->setBackgroundRole(QPalette::Base);
        // Started by showChanges(). While it runs, select() only notes its changes; if none came,
        // the timer simply stops.
        frame_.setSingleShot(true);
        frame_.setInterval(kFrame);
        QObject::connect(&frame_, &QTimer::timeout, this, [this] {
            if (pending_)
                showChanges();
        });
        setText({});
    }

    void setText(std::string &&bytes) {
        text_ = shownText(std::move(bytes));
        starts_.assign(1, 0);
        std::size_t longest = 0;
        for (const char *p = text_.data(), *end = p + text_.size(); p < end;) {
            const auto *nl = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (!nl)
                break;
            const auto next = static_cast<std::size_t>(nl + 1 - text_.data());
            // next - 1 is the offset of the line end, which is not counted: "ab\n" has next at 3
            // and length 2.
            longest = std::max(longest, next - 1 - starts_.back());
            starts_.push_back(static_cast<Offset>(next));
            p = nl + 1;
        }
        starts_.shrink_to_fit();
        // The last line has no line end behind it, so the loop has not measured it.
        longest_ = std::max(longest, text_.size() - starts_.back());
        // The selection, the marked lines and the layouts hold offsets into the old text and must
        // go with it.
        anchor_ = cursor_ = 0;
        marked_ = kNoLines;
        lines_.clear();
        estimateWidth();
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
        viewport()->update();
    }

    const std::string &text() const { return text_; }
    std::size_t anchor() const { return anchor_; }
    std::size_t cursor() const { return cursor_; }
    // A view into text_, good only until the next setText().
    std::string_view selected() const {
        const auto [begin, end] = std::minmax(anchor_, cursor_);
        return std::string_view(text_).substr(begin, end - begin);
    }

    void select(std::size_t anchor, std::size_t cursor) {
        const std::size_t oldBegin = std::min(anchor_, cursor_), oldEnd = std::max(anchor_, cursor_);
        // charStart() cuts an offset to the size of the text and moves it back to the start of a
        // character, so the selection does not split one.
        anchor_ = charStart(anchor);
        cursor_ = charStart(cursor);
        // The old range is marked as well as the new one, since its lines have to lose their
        // highlight or caret.
        markLines(lineOf(oldBegin), lineOf(oldEnd));
        markLines(lineOf(std::min(anchor_, cursor_)), lineOf(std::max(anchor_, cursor_)));
        // The first change is shown at once; those that follow within a
        // frame wait for its end: a burst of them (an Again held down)
        // scrolls and paints once a frame, not once a change.
        if (!frame_.isActive())
            showChanges();
        else
            pending_ = true;
    }

    bool find(std::string_view needle, bool matchCase) {
        if (needle.empty())
            return false;
        // Starting at the far end of the selection makes a repeated search go on behind the last
        // match. There is no wrap to the top: false means nothing was found from here to the end.
        const std::size_t from = std::max(anchor_, cursor_);
        const std::string_view text(text_);
        // Exact and ASCII searches work on the bytes; any other text needs Qt's case rules, for
        // which findFolded() converts each line it passes.
        const std::optional<Match> m = matchCase          ? findExact(text, from, needle)
                                       : isAscii(needle) ? findAsciiFolded(text, from, needle)
                                                         : findFolded(text, from, needle);
        if (!m)
            return false;
        select(m->begin, m->end);
        return true;
    }

    void copy() const {
        if (const std::string_view s = selected(); !s.empty())
            QApplication::clipboard()->setText(qstring(s));
    }

protected:
    // Left unclaimed, a key that is one of the window's accelerators runs
    // that command; the others still reach the view as key presses.
    bool event(QEvent *e) override {
        if (e->type() == QEvent::ShortcutOverride) {
            e->ignore();
            return true;
        }
        return QAbstractScrollArea::event(e);
    }

    void changeEvent(QEvent *e) override {
        QAbstractScrollArea::changeEvent(e);
        if (e->type() == QEvent::FontChange) {
            // Layouts and widths were made with the old font.
            lines_.clear();
            estimateWidth();
            viewport()->update();
        }
    }

    void resizeEvent(QResizeEvent *e) override {
        QAbstractScrollArea::resizeEvent(e);
        setScrollRanges();
    }

    // A line moves by blitting what is on screen; only what comes in is
    // laid out and painted.
    void scrollContentsBy(int dx, int dy) override {
        // dy counts lines, as the vertical bar does, and dx counts pixels. A move by a whole view
        // or more leaves nothing to reuse, so everything is repainted.
        if (std::abs(dy) < fullRows() && std::abs(dx) < viewport()->width())
            viewport()->scroll(dx, dy * lineHeight());
        else
            viewport()->update();
    }

    void paintEvent(QPaintEvent *e) override {
        QPainter painter(viewport());
        const QRect area = e->rect();
        painter.fillRect(area, palette().base());
        painter.setPen(palette().text().color());
        const int height = lineHeight();
        const std::size_t top = firstLine();
        const int dx = horizontalScrollBar()->value();
        // Rows count from the top of the viewport and lines from the top of the text, so only the
        // rows touching the exposed area are painted.
        const int firstRow = std::max(area.top(), 0) / height;
        const int lastRow = area.bottom() / height;
        for (int row = firstRow; row <= lastRow; ++row) {
            const std::size_t line = top + static_cast<std::size_t>(row);
            if (line >= starts_.size())
                break;
            paintLine(painter, line, row * height, dx);
        }
        forgetLinesOffScreen();
    }

    void keyPressEvent(QKeyEvent *e) override {
        if (e->matches(QKeySequence::Copy))
            return copy();
        if (e->matches(QKeySequence::SelectAll))
            return select(0, text_.size());
        const bool extend = e->modifiers() & Qt::ShiftModifier;
        const bool control = e->modifiers() & Qt::ControlModifier;
        const std::size_t line = lineOf(cursor_);
        std::size_t to = cursor_;
        switch (e->key()) {
        case Qt::Key_Left: to = previousChar(cursor_); break;
        case Qt::Key_Right: to = nextChar(cursor_); break;
        // Up in the first line goes to the start of the text, Down in the last line to its end.
        // Otherwise the caret lands in the neighbouring line at the same x in pixels, not at the
        // same count of characters.
        case Qt::Key_Up: to = line == 0 ? 0 : atX(line - 1, xOf(cursor_)); break;
        case Qt::Key_Down: to = line + 1 >= starts_.size() ? text_.size() : atX(line + 1, xOf(cursor_)); break;
        case Qt::Key_PageUp: to = atX(line - std::min<std::size_t>(line, pageRows()), xOf(cursor_)); break;
        case Qt::Key_PageDown:
            to = atX(std::min(line + pageRows(), starts_.size() - 1), xOf(cursor_));
            break;
        case Qt::Key_Home: to = control ? 0 : starts_[line]; break;
        case Qt::Key_End: to = control ? text_.size() : lineEnd(line); break;
        default: return QAbstractScrollArea::keyPressEvent(e);
        }
        // Without Shift the anchor goes along with the cursor and the selection shrinks to a
        // caret.
        select(extend ? anchor_ : to, to);
    }

    void mousePressEvent(QMouseEvent *e) override {
        if (e->button() != Qt::LeftButton)
            return QAbstractScrollArea::mousePressEvent(e);
        const std::size_t at = positionAt(e->position());
        select(e->modifiers() & Qt::ShiftModifier ? anchor_ : at, at);
    }

    // The anchor stays where the press put it. A point above or below the view gives a line out of
    // sight, to which select() scrolls, so dragging past the edge moves the text along.
    void mouseMoveEvent(QMouseEvent *e) override {
        if (e->buttons() & Qt::LeftButton)
            select(anchor_, positionAt(e->position()));
    }

    // The word (letters, digits, underscores) under the mouse.
    void mouseDoubleClickEvent(QMouseEvent *e) override {
        if (e->button() != Qt::LeftButton)
            return;
        const std::size_t at = positionAt(e->position());
        const auto isWord = [this](std::size_t i) {
            const auto c = static_cast<unsigned char>(text_[i]);
            // Bytes from 0x80 on count as part of a word, so a character of several bytes is taken
            // whole.
            return c >= 0x80 || std::isalnum(c) || c == '_';
        };
        // A position right behind a word selects it too, since begin looks at the byte before it.
        // With no word on either side both stay at the position, and only the caret is set.
        std::size_t begin = at, end = at;
        while (begin > 0 && isWord(begin - 1))
            --begin;
        while (end < text_.size() && isWord(end))
            ++end;
        select(begin, end);
    }

    void contextMenuEvent(QContextMenuEvent *e) override {
        QMenu menu(this);
        QAction *copyAction = menu.addAction(QStringLiteral("&Copy"));
        copyAction->setEnabled(!selected().empty());
        QAction *all = menu.addAction(QStringLiteral("Select &All"));
        // A dismissed menu returns null, which equals neither action.
        QAction *chosen = menu.exec(e->globalPos());
        if (chosen == copyAction)
            copy();
        else if (chosen == all)
            select(0, text_.size());
    }

    // The caret is drawn only while the view has focus, so its line is repainted when focus comes
    // and when it goes.
    void focusInEvent(QFocusEvent *e) override {
        QAbstractScrollArea::focusInEvent(e);
        updateLines(lineOf(cursor_), lineOf(cursor_));
    }
    void focusOutEvent(QFocusEvent *e) override {
        QAbstractScrollArea::focusOutEvent(e);
        updateLines(lineOf(cursor_), lineOf(cursor_));
    }

private:
    using Offset = std::uint32_t;

    // A piece of a line, laid out when it is on screen.
    struct Piece {
        // Byte offsets into the whole text, not into the line; end is one past the piece.
        Offset begin = 0;
        Offset end = 0;
        qreal x = 0; // where it starts, once measured
        std::unique_ptr<QTextLayout> layout;
    };
    // The pieces of one line; they are measured from the left as far as
    // needed, so the start of a very long line shows without the rest.
    struct Line {
        std::vector<Piece> pieces;
        std::size_t measured = 0; // pieces[0, measured) have x; nextX follows them
        qreal nextX = 0;
    };

    // The offset of the line's "\n", or the size of the text for the last line, which has none.
    std::size_t lineEnd(std::size_t line) const {
        return line + 1 < starts_.size() ? starts_[line + 1] - 1 : text_.size();
    }
    std::size_t lineOf(std::size_t pos) const {
        return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), pos) - starts_.begin()) - 1;
    }
    // The size of the text is itself a valid position, the one behind the last character, and is
    // returned as it is.
    std::size_t charStart(std::size_t pos) const {
        pos = std::min(pos, text_.size());
        while (pos > 0 && pos < text_.size() && isContinuation(static_cast<unsigned char>(text_[pos])))
            --pos;
        return pos;
    }
    std::size_t nextChar(std::size_t pos) const {
        if (pos >= text_.size())
            return text_.size();
        ++pos;
        while (pos < text_.size() && isContinuation(static_cast<unsigned char>(text_[pos])))
            ++pos;
        return pos;
    }
    // One byte back may land inside a character; charStart() then goes on to its first byte.
    std::size_t previousChar(std::size_t pos) const { return pos == 0 ? 0 : charStart(pos - 1); }

    // At least 1, because rows are found by dividing by it.
    int lineHeight() const { return std::max(fontMetrics().lineSpacing(), 1); }
    int fullRows() const { return std::max(viewport()->height() / lineHeight(), 1); }
    // One row less than the view holds, so a row of the old page stays in sight after paging.
    std::size_t pageRows() const { return static_cast<std::size_t>(std::max(fullRows() - 1, 1)); }
    std::size_t firstLine() const { return static_cast<std::size_t>(verticalScrollBar()->value()); }

    // The widest line is known only once laid out: until then its length
    // in average characters stands for it.
    void estimateWidth() {
        widest_ = static_cast<qreal>(longest_) * fontMetrics().averageCharWidth();
        setScrollRanges();
    }
    void setScrollRanges() {
        const int rows = fullRows();
        const auto lines = static_cast<int>(std::min<std::size_t>(starts_.size(), INT_MAX));
        // The range ends where the last line reaches the bottom row: 100 lines in a view of 30
        // rows give 0 to 70.
        verticalScrollBar()->setRange(0, std::max(lines - rows, 0));
        verticalScrollBar()->setPageStep(rows);
        verticalScrollBar()->setSingleStep(1);
        const int width = viewport()->width();
        // Cut down before the conversion to int, which a very long line could exceed. Half of
        // INT_MAX leaves room to add the width of the viewport to a scroll position.
        const qreal range = std::min<qreal>(widest_ + 2 * kMargin - width, INT_MAX / 2);
        horizontalScrollBar()->setRange(0, std::max(static_cast<int>(std::ceil(range)), 0));
        horizontalScrollBar()->setPageStep(width);
        horizontalScrollBar()->setSingleStep(std::max(fontMetrics().averageCharWidth() * 2, 1));
    }

    // Cuts a line into pieces at its first use, without measuring them. The reference stays good
    // while other lines are added, as an unordered_map does not move its elements, but not past
    // forgetLinesOffScreen() or a clear().
    Line &lineLayout(std::size_t line) {
        const auto found = lines_.find(line);
        if (found != lines_.end())
            return found->second;
        Line &l = lines_[line];
        const std::size_t end = lineEnd(line);
        std::size_t at = starts_[line];
        // An empty line still gets one empty piece, which pieceAtX() and pieceOf() rely on. A line
        // of 2500 ASCII bytes gets pieces of 1024, 1024 and 452.
        do {
            std::size_t pieceEnd = std::min(at + kPiece, end);
            // A cut inside a character moves back to its first byte, but a piece keeps at least
            // one byte, so the loop always moves on.
            while (pieceEnd < end && pieceEnd > at + 1 && isContinuation(static_cast<unsigned char>(text_[pieceEnd])))
                --pieceEnd;
            l.pieces.push_back({static_cast<Offset>(at), static_cast<Offset>(pieceEnd), 0, nullptr});
            at = pieceEnd;
        } while (at < end);
        return l;
    }

    QTextLayout &pieceLayout(Piece &piece) {
        if (!piece.layout) {
            piece.layout = std::make_unique<QTextLayout>(
                qstring(std::string_view(text_).substr(piece.begin, piece.end - piece.begin)), font());
            piece.layout->setTextOption(pieceOption());
            piece.layout->setCacheEnabled(true);
            piece.layout->beginLayout();
            // One line holds the whole piece: it is given a width of 1e9 pixels.
            QTextLine textLine = piece.layout->createLine();
            if (textLine.isValid())
                textLine.setLineWidth(1e9);
            piece.layout->endLayout();
        }
        return *piece.layout;
    }

    // A piece only passed on the way is measured without being laid out.
    qreal widthOf(const Piece &piece) const {
        return QFontMetricsF(font()).horizontalAdvance(
            qstring(std::string_view(text_).substr(piece.begin, piece.end - piece.begin)), pieceOption());
    }

    // Takes the width the text really fills, since the line itself was made 1e9 wide.
    static qreal widthOf(QTextLayout &layout) {
        return layout.lineCount() > 0 ? layout.lineAt(0).naturalTextWidth() : 0;
    }

    // Measures the pieces of a line from the left until one ends beyond x
    // (or all are measured).
    void measureUntil(Line &l, qreal x) {
        // The first piece is measured whatever x is, so measured is at least 1 afterwards, even
        // for a point left of the text.
        while (l.measured < l.pieces.size() && (l.measured == 0 || l.nextX <= x)) {
            Piece &piece = l.pieces[l.measured];
            piece.x = l.nextX;
            l.nextX += piece.layout ? widthOf(*piece.layout) : widthOf(piece);
            ++l.measured;
        }
        // Only a line measured to its end has a known width. It can raise widest_ above the
        // estimate but not lower it.
        if (l.measured == l.pieces.size() && l.nextX > widest_) {
            widest_ = l.nextX;
            setScrollRanges();
        }
    }

    // An x beyond the text gives the last piece, one left of it the first.
    std::size_t pieceAtX(Line &l, qreal x) {
        measureUntil(l, x);
        std::size_t k = 0;
        while (k + 1 < l.measured && l.pieces[k + 1].x <= x)
            ++k;
        return k;
    }
    std::size_t pieceOf(Line &l, std::size_t pos) {
        // Passing nextX itself measures at least one more piece, since measureUntil() goes on
        // while nextX is not beyond x. The loop ends once a piece reaches past pos, or with the
        // last piece when pos is the end of the line.
        while (l.measured < l.pieces.size() && (l.measured == 0 || l.pieces[l.measured - 1].end <= pos))
            measureUntil(l, l.nextX);
        std::size_t k = 0;
        // A position where two pieces meet belongs to the second: in a line starting at 0,
        // position 1024 is in the piece that begins there.
        while (k + 1 < l.measured && l.pieces[k + 1].begin <= pos)
            ++k;
        return k;
    }

    // Text coordinates: x from the left of the text, without the margin.
    qreal xOf(std::size_t pos) {
        Line &l = lineLayout(lineOf(pos));
        Piece &piece = l.pieces[pieceOf(l, pos)];
        QTextLayout &layout = pieceLayout(piece);
        // The layout knows only its own piece, so the bytes from the piece's start up to pos are
        // counted in UTF-16 units.
        const int unit = utf16Length(std::string_view(text_).substr(piece.begin, pos - piece.begin));
        return piece.x + (layout.lineCount() > 0 ? layout.lineAt(0).cursorToX(unit) : 0);
    }
    std::size_t atX(std::size_t line, qreal x) {
        Line &l = lineLayout(line);
        Piece &piece = l.pieces[pieceAtX(l, x)];
        QTextLayout &layout = pieceLayout(piece);
        if (layout.lineCount() == 0)
            return piece.begin;
        // The layout's x starts at 0 with its piece, so the piece's place is taken off first; the
        // unit found is then turned back into bytes.
        const int unit = layout.lineAt(0).xToCursor(x - piece.x);
        return piece.begin + byteOffsetOf(std::string_view(text_).substr(piece.begin, piece.end - piece.begin), unit);
    }
    std::size_t positionAt(QPointF point) {
        // Rounded down, not towards zero: a point 5 pixels above the view is in row -1, not in row
        // 0.
        const qreal row = std::floor(point.y() / lineHeight());
        // Clamped while still a signed floating-point value, so a negative row cannot wrap around
        // in the unsigned line number.
        const qreal line = std::clamp<qreal>(static_cast<qreal>(firstLine()) + row, 0,
                                             static_cast<qreal>(starts_.size() - 1));
        return atX(static_cast<std::size_t>(line), point.x() - kMargin + horizontalScrollBar()->value());
    }

    void paintLine(QPainter &painter, std::size_t line, int y, int dx) {
        Line &l = lineLayout(line);
        const qreal left = dx, right = dx + viewport()->width();
        // Pieces to the right of the view stay unmeasured until the view is scrolled to them.
        measureUntil(l, right);
        const std::size_t selBegin = std::min(anchor_, cursor_), selEnd = std::max(anchor_, cursor_);
        QTextCharFormat highlight;
        highlight.setBackground(palette().highlight());
        highlight.setForeground(palette().highlightedText());
        for (std::size_t k = 0; k < l.measured; ++k) {
            Piece &piece = l.pieces[k];
            const qreal pieceEnd = k + 1 < l.measured ? l.pieces[k + 1].x : l.nextX;
            if (pieceEnd < left || piece.x > right)
                continue;
            QList<QTextLayout::FormatRange> selections;
            // The part of the selection inside this piece. In an ASCII line starting at 0, a
            // selection from 1000 to 1100 gives start 1000 and length 24 in the first piece, then
            // start 0 and length 76 in the second.
            const std::size_t b = std::max<std::size_t>(selBegin, piece.begin);
            const std::size_t e = std::min<std::size_t>(selEnd, piece.end);
            if (b < e) {
                const std::string_view s(text_);
                const int start = utf16Length(s.substr(piece.begin, b - piece.begin));
                selections.push_back({start, utf16Length(s.substr(b, e - b)), highlight});
            }
            pieceLayout(piece).draw(&painter, QPointF(kMargin + piece.x - dx, y), selections);
        }
        // A selected line end shows as a little highlight after the text.
        const std::size_t end = lineEnd(line);
        // nextX is the end of the line only when all pieces are measured; before that, the end
        // lies outside the view.
        if (l.measured == l.pieces.size() && selBegin <= end && end < selEnd)
            painter.fillRect(QRectF(kMargin + l.nextX - dx, y, fontMetrics().averageCharWidth(), lineHeight()),
                             palette().highlight());
        // The caret is shown only with focus and without a selection.
        if (hasFocus() && lineOf(cursor_) == line && selBegin == selEnd) {
            const qreal x = kMargin + xOf(cursor_) - dx;
            painter.fillRect(QRectF(x, y, 1, lineHeight()), palette().text());
        }
    }

    void forgetLinesOffScreen() {
        const std::size_t top = firstLine();
        // The row after the full ones may show in part, and one line more is kept beyond it.
        const std::size_t bottom = top + static_cast<std::size_t>(fullRows()) + 1;
        for (auto it = lines_.begin(); it != lines_.end();)
            it = it->first < top || it->first > bottom ? lines_.erase(it) : std::next(it);
    }

    // Lines to repaint when the changes are shown.
    void markLines(std::size_t first, std::size_t last) {
        if (marked_.first > marked_.second) {
            marked_ = {first, last};
        } else {
            // The range grows to span old and new marks, so lines lying between two separate
            // changes are repainted too.
            marked_.first = std::min(marked_.first, first);
            marked_.second = std::max(marked_.second, last);
        }
    }

    void showChanges() {
        pending_ = false;
        // Scrolling comes first, because updateLines() counts its rows from the line that is then
        // at the top.
        ensureCursorVisible();
        if (marked_.first <= marked_.second)
            updateLines(marked_.first, marked_.second);
        marked_ = kNoLines;
        // Opens the frame in which further calls of select() only set pending_.
        frame_.start();
    }

    // Repaints the lines from first to last that are on screen.
    void updateLines(std::size_t first, std::size_t last) {
        const std::size_t top = firstLine();
        const std::size_t bottom = top + static_cast<std::size_t>(fullRows()) + 1;
        if (last < top || first > bottom)
            return;
        const int height = lineHeight();
        const auto from = static_cast<int>(std::max(first, top) - top);
        const auto to = static_cast<int>(std::min(last, bottom) - top);
        viewport()->update(QRect(0, from * height, viewport()->width(), (to - from + 1) * height));
    }

    void ensureCursorVisible() {
        const std::size_t line = lineOf(cursor_);
        const std::size_t top = firstLine();
        const auto rows = static_cast<std::size_t>(fullRows());
        if (line < top)
            verticalScrollBar()->setValue(static_cast<int>(line));
        else if (line >= top + rows)
            verticalScrollBar()->setValue(static_cast<int>(line - rows + 1));
        // Asked for before the horizontal bar is moved: measuring the line may widen the bar's
        // range, and a value beyond the range would be cut off.
        const qreal x = xOf(cursor_);
        const int dx = horizontalScrollBar()->value();
        const int width = viewport()->width() - 2 * kMargin;
        if (x < dx)
            horizontalScrollBar()->setValue(static_cast<int>(x));
        else if (x > dx + width)
            horizontalScrollBar()->setValue(static_cast<int>(std::ceil(x)) - width);
        // Without a paint in between (a hidden window), lines laid out on the
        // way would pile up.
        forgetLinesOffScreen();
    }

    std::string text_;           // UTF-8, "\n" line ends
    std::vector<Offset> starts_; // where each line starts
    std::size_t longest_ = 0;    // bytes of the longest line
    qreal widest_ = 0;           // pixels of the widest line, or an estimate
    // Both ends of the selection lie at the start of a character or at the end of the text.
    std::size_t anchor_ = 0;
    std::size_t cursor_ = 0;
    std::unordered_map<std::size_t, Line> lines_; // laid out: the lines on screen
    // A first line above the last means that nothing is marked.
    static constexpr std::pair<std::size_t, std::size_t> kNoLines{1, 0};
    std::pair<std::size_t, std::size_t> marked_ = kNoLines; // lines changed since last shown
    bool pending_ = false; // changes wait for the end of the frame
    QTimer frame_;
};

// Null for a null handle and for a window of another kind; the functions below then do nothing or
// return an empty value.
TextView *viewOf(HWND hwnd) { return dynamic_cast<TextView *>(hwnd); }

// A negative offset counts as 0; one beyond the text is cut later, in charStart().
std::size_t position(std::int64_t p) { return static_cast<std::size_t>(std::max<std::int64_t>(p, 0)); }

} // namespace

HWND createTextView(HWND parent, ULONG id) {
    auto *view = new TextView(dynamic_cast<QWidget *>(parent));
    registerWindow(view, id, parent);
    view->show();
    return view;
}

void setViewText(HWND hwnd, std::string &&bytes) {
    if (TextView *view = viewOf(hwnd))
        view->setText(std::move(bytes));
}

// A copy of the converted text, which may differ from the bytes given to setViewText() in line
// ends and encoding.
std::string viewText(HWND hwnd) {
    TextView *view = viewOf(hwnd);
    return view ? view->text() : std::string();
}

// Byte offsets into the converted text; the anchor is the greater one when the selection was made
// backwards.
TextSelection viewSelection(HWND hwnd) {
    TextView *view = viewOf(hwnd);
    if (!view)
        return {};
    return {static_cast<std::int64_t>(view->anchor()), static_cast<std::int64_t>(view->cursor())};
}

void setViewSelection(HWND hwnd, std::int64_t anchor, std::int64_t cursor) {
    if (TextView *view = viewOf(hwnd))
        view->select(position(anchor), position(cursor));
}

// Counted in bytes of the converted text, not in characters.
std::int64_t viewTextLength(HWND hwnd) {
    TextView *view = viewOf(hwnd);
    return view ? static_cast<std::int64_t>(view->text().size()) : 0;
}

std::string selectedViewText(HWND hwnd) {
    TextView *view = viewOf(hwnd);
    return view ? std::string(view->selected()) : std::string();
}

void copyViewSelection(HWND hwnd) {
    if (TextView *view = viewOf(hwnd))
        view->copy();
}

// On success the match becomes the selection, so calling again finds the next one.
bool findInView(HWND hwnd, const std::string &text, bool matchCase) {
    TextView *view = viewOf(hwnd);
    return view && view->find(text, matchCase);
}

// Both arguments are ignored; the sound is the desktop's own.
void DosBeep(ULONG, ULONG) { QApplication::beep(); }

} // namespace platform
