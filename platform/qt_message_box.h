/*
 * Declares the Qt form of MessageBoxes, whose three calls use one shared owner widget as the
 * parent of their boxes.
 */
#pragma once
// Message boxes as real, application-modal Qt boxes.
#include "platform/message_box.h"

class QWidget;

namespace platform {

class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget *owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget *owner) { owner_ = owner; }
    int show(const std::string &title, const std::string &text, unsigned style) override;
    int showWithDetails(const std::string &title, const std::string &text, unsigned style,
                        const std::string &details) override;
    int choose(const std::string &title, const std::string &text, const std::vector<std::string> &buttons) override;

private:
    // Not deleted here, so it must live as long as it is set; null gives boxes without a parent.
    QWidget *owner_;
};

} // namespace platform
