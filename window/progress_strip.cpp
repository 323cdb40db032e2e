/*
 * Draws a run's progress twice, as a bar laid over the status bar and as a line of status text,
 * both from the same WorkProgress. The strip widget is found again through the window record on
 * each call, so the functions return quietly when it was not made. Starting sets the moving bar
 * and a timer, figures switch it to a measured bar and show it at once, and ending hides it. The
 * texts are worked out by functions that touch no window.
 */
#include "window/progress_strip.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "window/window_state.h"
#include "window/commands.h"
#include "platform/translation.h"

namespace app {
namespace {

using namespace platform;

constexpr int kStripWidth = 240;

class ProgressStrip : public QWidget {
public:
    // The frame owns the strip as its parent. The client is the receiver in the connection, so a
    // click posts nothing once the client is destroyed.
    ProgressStrip(QWidget *frame, HWND client) : QWidget(frame) {
        setObjectName("ProgressStrip");
        // It covers the status bar's count field: the gap between the bar and
        // the button must not let that text through.
        setAutoFillBackground(true);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        bar_ = new QProgressBar(this);
        bar_->setTextVisible(true);
        button_ = new QPushButton(kCancelButtonText, this);
        button_->setObjectName("CancelButton");
        // Clicking Cancel leaves the keyboard focus where it was.
        button_->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(bar_, 1);
        layout->addWidget(button_);
        QObject::connect(button_, &QPushButton::clicked, client, [client] {
            WinPostMsg(client, WM_COMMAND, MPFROMLONG(CMD_CANCEL), MPFROM2SHORT(static_cast<int>(CMDSRC_PUSHBUTTON), 0));
        });
        hide();
    }

    void moving() {
        bar_->setRange(0, 0); // Qt's busy indicator
    }

    void figures(const WorkProgress &p) {
        if (p.total == 0) {
            moving();
            return;
        }
        // The range is in tenths of a percent. A done count above the total is held at the total,
        // so the bar cannot be given a value beyond its end; 450 of 1000 sets 450.
        bar_->setRange(0, 1000);
        const std::size_t done = p.done < p.total ? p.done : p.total;
        bar_->setValue(static_cast<int>(done * 1000 / p.total));
    }

private:
    QProgressBar *bar_;
    QPushButton *button_;
};

ProgressStrip *stripOf(const INFO &info) { return dynamic_cast<ProgressStrip *>(info.hWndProgress); }

} // namespace

HWND createProgressStrip(INFO &info) {
    auto *frame = dynamic_cast<QWidget *>(info.hWndFrame);
    if (!frame)
        return nullptr;
    // The client handle is kept from here on, so the record must already hold it.
    return new ProgressStrip(frame, info.hWndClient);
}

void placeProgress(INFO &info) {
    ProgressStrip *strip = stripOf(info);
    auto *bar = dynamic_cast<QWidget *>(info.hWndStatusbar);
    if (!strip || !bar)
        return;
    auto *frame = strip->parentWidget();
    auto *client = dynamic_cast<QWidget *>(info.hWndClient);
    // The client's right edge, in the frame's coordinates, is the one to align with; the frame's
    // own width serves only when there is no client.
    const int right = client ? client->mapTo(frame, QPoint(client->width(), 0)).x() : frame->width();
    const QPoint top = bar->mapTo(frame, QPoint(0, 0));
    const int height = bar->height() - 4;
    // It covers the count field, which is as wide as its text needs.
    const auto *counts = bar->findChild<QWidget *>("pelzorEntryCounts");
    // With a count field 300 wide the strip becomes 308; one of 100 leaves it at 240.
    const int width = counts ? std::max(kStripWidth, counts->width() + 8) : kStripWidth;
    strip->setGeometry(right - width - 4, top.y() + 2, width, height > 10 ? height : 20);
    // The strip and the client are both children of the frame, so it has to be put on top to be
    // seen.
    strip->raise();
}

void startProgress(INFO &info) {
    ProgressStrip *strip = stripOf(info);
    if (!strip)
        return;
    strip->moving();
    // The timer is bound to the strip and dies with it. The record is looked up anew when it
    // fires, and a run that ended within the delay leaves nothing pending, so the strip stays
    // hidden.
    QTimer::singleShot(kProgressShowDelayMs, strip, [client = info.hWndClient] {
        INFO *info = infoOf(client);
        if (!info || info->iPending == 0)
            return;
        if (ProgressStrip *s = stripOf(*info)) {
            placeProgress(*info);
            s->show();
        }
    });
}

void showProgress(INFO &info, int code, const WorkProgress &progress) {
    setStatus(info, progressStatus(code, progress));
    ProgressStrip *strip = stripOf(info);
    if (!strip)
        return;
    strip->figures(progress);
    // Figures mean a run long enough to be worth showing.
    if (!strip->isVisible()) {
        placeProgress(info);
        strip->show();
    }
}

void endProgress(INFO &info) {
    if (ProgressStrip *strip = stripOf(info))
        strip->hide();
}

std::string timeLeftText(const WorkProgress &p) {
    if (p.total == 0 || p.done == 0 || p.done >= p.total || p.elapsed < kTimeLeftAfter)
        return {};
    // The time so far, scaled by what is left over what is done: 450 of 1000 after 90 s gives 90 *
    // 550 / 450 = 110 s, told as "about 2 min left". The check above keeps done from being zero
    // here.
    const double seconds = static_cast<double>(p.elapsed.count()) / 1000.0 *
                           static_cast<double>(p.total - p.done) / static_cast<double>(p.done);
    const auto whole = [](double value) { return std::to_string(static_cast<long long>(value)); };
    if (seconds < 10)
        return platform::translated(PELZOR_TEXT("a few seconds left"));
    // Seconds are rounded up to tens, so 41 becomes 50 and 55 becomes 60.
    if (seconds < 60)
        return platform::formatted(PELZOR_TEXT("about %1 s left"), {whole(std::ceil(seconds / 10) * 10)});
    // Minutes run on to 90, so that hours begin at "about 2 h left" and a coarse "1 h" is not
    // shown.
    if (seconds < 90 * 60)
        return platform::formatted(PELZOR_TEXT("about %1 min left"), {whole(std::round(seconds / 60))});
    return platform::formatted(PELZOR_TEXT("about %1 h left"), {whole(std::round(seconds / 3600))});
}

std::string progressStatus(int code, const WorkProgress &p) {
    const std::string doing = platform::translated(progressText(code));
    std::string text;
    if (p.total > 0) {
        // The division drops the fraction: 999 of 1000 shows 99%, and 100% appears only when done
        // has reached the total.
        const std::size_t done = p.done < p.total ? p.done : p.total;
        text = platform::formatted(PELZOR_TEXT("%1 %2% (%3 of %4)"), // "Extracting 50% (5 of 10)"
                                   {doing, std::to_string(done * 100 / p.total), std::to_string(done),
                                    std::to_string(p.total)});
    } else {
        text = doing + " (" + std::to_string(p.done) + ")";
    }
    const std::string left = timeLeftText(p);
    return text + (left.empty() ? "" : ", " + left) + ": " + p.entry;
}

} // namespace app
