#pragma once
// The one-line edit field of text boxes and combo boxes. While the user is not in it and
// its text is wider than the field, the text ends in an ellipsis where it is cut, so a
// number too long for its box never reads as a shorter one; once the user is in the field
// it shows and scrolls its text as any edit field does.

#include <QLineEdit>

namespace plat {

class EditField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // The text as the field shows it: cut with an ellipsis while it does not fit and the
    // user is not in the field, else the whole text.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* apEvent) override;

private:
    // Where the field draws its line of text.
    QRect TextRect() const;
};

} // namespace plat
