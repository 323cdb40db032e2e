#pragma once
// Help: one bundled HTML page per panel number (":/help/<panel>.html", a
// page named after its topic in the sources),
// shown in a help window of its own.
#include <QPointer>
#include <QString>
#include <QTextBrowser>

class QWidget;

namespace platform {

class HelpInstance {
public:
    explicit HelpInstance(QString title);
    ~HelpInstance();
    HelpInstance(const HelpInstance &) = delete;
    HelpInstance &operator=(const HelpInstance &) = delete;

    // 0 when the panel was shown, else non-zero (no such panel). Asked
    // from a modal dialog, the help window belongs to it: it stands above
    // the dialog and takes the keyboard and mouse, which the dialog would
    // otherwise keep from it.
    int display(int panel);
    static bool hasPanel(int panel);
    QTextBrowser *window() const { return browser_; }

private:
    QString title_;
    QPointer<QTextBrowser> browser_; // gone with the dialog it belonged to
};

// Shows the panel, or says why it cannot: "Help not available." without a
// help instance, "Unable to display Help!" when the panel is missing.
void displayHelp(HelpInstance *help, class MessageBoxes &boxes, int panel);

} // namespace platform
