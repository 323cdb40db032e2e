#include "platform/text_view.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace platform {
namespace {

class TextView : public QPlainTextEdit {
public:
    // The blocks on screen, first and last.
    std::pair<int, int> visibleBlocks() const {
        const QTextBlock first = firstVisibleBlock();
        const QTextBlock last = cursorForPosition(QPoint(0, viewport()->height() - 1)).block();
        return {first.blockNumber(), std::max(first.blockNumber(), last.blockNumber())};
    }

    // Moves the cursor (scrolling it into view). A block keeps its layout
    // once laid out: moving through a big text would keep one for every
    // line it passed, so the lines that leave the screen give theirs up
    // (they are laid out again when they come back).
    void moveTo(const QTextCursor &cursor) {
        const auto [first, last] = visibleBlocks();
        setTextCursor(cursor);
        const auto [newFirst, newLast] = visibleBlocks();
        for (int n = first; n <= last; ++n)
            if (n < newFirst || n > newLast)
                if (QTextBlock block = document()->findBlockByNumber(n); block.isValid())
                    block.clearLayout();
    }

    explicit TextView(QWidget *parent) : QPlainTextEdit(parent) {
        setReadOnly(true);
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setWordWrapMode(QTextOption::NoWrap);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setFrameShape(QFrame::StyledPanel);
        setUndoRedoEnabled(false);
    }

protected:
    // Left unclaimed, a key that is one of the window's accelerators runs
    // that command; the others still reach the view as key presses.
    bool event(QEvent *e) override {
        if (e->type() == QEvent::ShortcutOverride) {
            e->ignore();
            return true;
        }
        return QPlainTextEdit::event(e);
    }
};

TextView *viewOf(HWND hwnd) { return dynamic_cast<TextView *>(hwnd); }

QString decode(std::string_view bytes) {
    const QByteArrayView raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(raw);
    if (utf8.hasError())
        text = QString::fromLatin1(raw);
    return text;
}

// Laying out a line costs time in its whole length, however little of it
// shows: a line of megabytes would hold the window for seconds. Such lines
// are shown in parts of this many characters.
constexpr qsizetype kLongestLine = 4096;

// The text with a line end after every kLongestLine characters of a longer
// line; false (and the text untouched) when it has no such line.
bool splitLongLines(QString &text) {
    qsizetype run = 0;
    bool any = false;
    for (QChar c : std::as_const(text)) {
        run = (c == u'\n' || c == u'\r') ? 0 : run + 1;
        if (run > kLongestLine) {
            any = true;
            break;
        }
    }
    if (!any)
        return false;
    QString split;
    split.reserve(text.size() + text.size() / kLongestLine + 1);
    run = 0;
    for (QChar c : std::as_const(text)) {
        if (c == u'\n' || c == u'\r') {
            run = 0;
        } else if (run == kLongestLine) {
            split += u'\n';
            run = 0;
        }
        if (c != u'\n' && c != u'\r')
            ++run;
        split += c;
    }
    text = std::move(split);
    return true;
}

std::int64_t clampPosition(const TextView *view, std::int64_t position) {
    const std::int64_t last = view->document()->characterCount() - 1;
    return std::clamp<std::int64_t>(position, 0, std::max<std::int64_t>(last, 0));
}

} // namespace

HWND createTextView(HWND parent, ULONG id) {
    auto *view = new TextView(dynamic_cast<QWidget *>(parent));
    registerWindow(view, id, parent);
    view->show();
    return view;
}

bool setViewText(HWND hwnd, std::string &&bytes) {
    TextView *view = viewOf(hwnd);
    if (!view)
        return false;
    QString text = decode(bytes);
    std::string().swap(bytes); // the bytes are not needed while the document is built
    const bool split = splitLongLines(text);
    // Qt takes CR LF (and a lone CR) as the end of a line.
    view->setPlainText(text);
    view->moveCursor(QTextCursor::Start);
    return split;
}

std::string viewText(HWND hwnd) {
    TextView *view = viewOf(hwnd);
    return view ? view->toPlainText().toStdString() : std::string();
}

TextSelection viewSelection(HWND hwnd) {
    TextView *view = viewOf(hwnd);
    if (!view)
        return {};
    const QTextCursor c = view->textCursor();
    return {c.anchor(), c.position()};
}

void setViewSelection(HWND hwnd, std::int64_t anchor, std::int64_t cursor) {
    TextView *view = viewOf(hwnd);
    if (!view)
        return;
    QTextCursor c(view->document());
    c.setPosition(static_cast<int>(clampPosition(view, anchor)));
    c.setPosition(static_cast<int>(clampPosition(view, cursor)), QTextCursor::KeepAnchor);
    view->setTextCursor(c);
}

std::int64_t viewTextLength(HWND hwnd) {
    TextView *view = viewOf(hwnd);
    return view ? view->document()->characterCount() - 1 : 0;
}

std::string selectedViewText(HWND hwnd) {
    TextView *view = viewOf(hwnd);
    if (!view)
        return {};
    // Qt marks line ends in a selection with the paragraph separator.
    return view->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n').toStdString();
}

void copyViewSelection(HWND hwnd) {
    if (TextView *view = viewOf(hwnd))
        view->copy();
}

bool findInView(HWND hwnd, const std::string &text, bool matchCase) {
    TextView *view = viewOf(hwnd);
    if (!view || text.empty())
        return false;
    const QTextDocument::FindFlags flags = matchCase ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
    const QTextCursor found = view->document()->find(QString::fromStdString(text), view->textCursor(), flags);
    if (found.isNull())
        return false;
    view->moveTo(found);
    return true;
}

void DosBeep(ULONG, ULONG) { QApplication::beep(); }

} // namespace platform
