#pragma once
// A text that behaves like a web link: pressing the left mouse button on it opens its
// address through the desktop (the browser for a web address, the registered program for
// a document such as the manual); the host can open it from code too (ProgrammedClick).
// The control is one label of its host window (lblURL), in the highlight colour with a
// pointing-hand pointer, sized to its text. When the desktop cannot open the address,
// the user is told which file or address failed and why.

#include <functional>
#include <QString>
#include <QVariantMap>

namespace plat {
class Label;
}

class URLLink {
public:
    // Takes over a label of the host window; Text and URL start at the defaults given
    // (the maker's name and web site), ShowToolTip off.
    URLLink(plat::Label& arLabel, const QString& asDefaultText, const QString& asDefaultURL);

    QString Text() const;
    // Sets the caption; the label takes the text's size.
    void SetText(const QString& asText);
    const QString& URL() const { return msURL; }
    void SetURL(const QString& asURL);
    bool ShowToolTip() const { return mbShowToolTip; }
    void SetShowToolTip(bool abShow);

    // Raised by a user's click before the address is opened: the host may change the
    // address (the control's own URL stays) or set the flag to stop the opening.
    std::function<void(QString& asURL, bool& abCancel)> GoToURL;

    // Opens the stored address as a click would, without GoToURL and without touching
    // the pointer.
    void ProgrammedClick();
    // The user pressed a mouse button on the text (plat::vbLeftButton...).
    void UserMouseDown(int aiButton);

    // The host's stored design data: "Text", "URL", "ShowToolTip", each omitted when it
    // equals its default; a value that cannot be read is skipped.
    void ReadProperties(const QVariantMap& aBag);
    QVariantMap WriteProperties() const;
    // The properties written since the control was made (the host saves them).
    bool bChanged(const QString& asProperty) const;

    plat::Label& lblURL() const { return mrLabel; }

private:
    void RefreshToolTip();
    void Open(const QString& asURL, bool abHourglass);

    plat::Label& mrLabel;
    QString msDefaultText;
    QString msDefaultURL;
    QString msURL;
    bool mbShowToolTip = false;
    QVariantMap mChanged;
};
