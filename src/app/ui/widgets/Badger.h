#pragma once

// A Badge that shows only while it has something to count.

#include "app/ui/Ui.h"

namespace app {

class Badger : public Label {
public:
    using Label::Label;

    int Count() const { return count; }

    void SetBadger(int value) { SetBadger(value, QString::number(value)); }
    // Shows `text` in place of the number.
    void SetBadger(int value, const QString& text) {
        count = value;
        SetText(text);
        SetActive(count > 0);
    }

private:
    void OnCreated() override { SetActive(false); }

    int count = 0;
};

} // namespace app
