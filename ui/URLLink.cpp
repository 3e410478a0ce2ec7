#include "ui/URLLink.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Shell.h"

#include <exception>
#include <optional>

namespace {
constexpr int kHandPointer = 99;
// The number the message gives a failed opening: the platform's "file not found".
constexpr int kCannotOpen = 53;
} // namespace

URLLink::URLLink(plat::Label& arLabel, const QString& asDefaultText, const QString& asDefaultURL)
    : mrLabel(arLabel), msDefaultText(asDefaultText), msDefaultURL(asDefaultURL),
      msURL(asDefaultURL) {
    mrLabel.SetForeColor(plat::vbHighlight);
    mrLabel.SetBackStyle(plat::vbTransparent);
    mrLabel.SetAutoSize(true);
    mrLabel.SetMousePointer(kHandPointer);
    mrLabel.SetCaption(asDefaultText);
    mrLabel.Events().MouseDown = [this](int, int aiButton, int, float, float) {
        UserMouseDown(aiButton);
    };
    RefreshToolTip();
}

QString URLLink::Text() const {
    return mrLabel.Caption();
}

void URLLink::SetText(const QString& asText) {
    // The label is the control's whole surface: it keeps its place and takes the text's size.
    mrLabel.SetCaption(asText);
    mChanged.insert(QStringLiteral("Text"), true);
}

void URLLink::SetURL(const QString& asURL) {
    msURL = asURL;
    RefreshToolTip();
    mChanged.insert(QStringLiteral("URL"), true);
}

void URLLink::SetShowToolTip(bool abShow) {
    mbShowToolTip = abShow;
    RefreshToolTip();
    mChanged.insert(QStringLiteral("ShowToolTip"), true);
}

bool URLLink::bChanged(const QString& asProperty) const {
    return mChanged.contains(asProperty);
}

void URLLink::RefreshToolTip() {
    mrLabel.SetToolTipText(mbShowToolTip ? msURL : QString());
}

QString URLLink::sOpenFailedMessage(const QString& asURL, const QString& asReason, int aiNumber) {
    return QStringLiteral("Unable to load '") + asURL + QStringLiteral("' : ") + asReason +
           QStringLiteral(" (Error ") + QString::number(aiNumber) + QLatin1Char(')');
}

void URLLink::Open(const QString& asURL, bool abHourglass) {
    bool bOpened = false;
    try {
        std::optional<plat::CWaitCursor> wait;
        if (abHourglass)
            wait.emplace();
        bOpened = plat::bShellOpen(asURL);
    } catch (const std::exception& e) {
        plat::MsgBox(sOpenFailedMessage(asURL, QString::fromUtf8(e.what()), kCannotOpen));
        return;
    }
    // A missing manual or an address nothing can open must not pass for success.
    if (!bOpened)
        plat::MsgBox(sOpenFailedMessage(
            asURL, QStringLiteral("The file or address could not be opened"), kCannotOpen));
}

void URLLink::UserMouseDown(int aiButton) {
    if (aiButton == plat::vbLeftButton) {
        QString sURL = msURL;
        bool bCancel = false;
        if (GoToURL)
            GoToURL(sURL, bCancel);
        if (bCancel)
            return;
        Open(sURL, true);
    }
}

void URLLink::ProgrammedClick() {
    Open(msURL, false);
}

void URLLink::ReadProperties(const QVariantMap& aBag) {
    const QVariant text = aBag.value(QStringLiteral("Text"), msDefaultText);
    if (text.canConvert<QString>())
        mrLabel.SetCaption(text.toString());
    const QVariant url = aBag.value(QStringLiteral("URL"), msDefaultURL);
    if (url.canConvert<QString>())
        msURL = url.toString();
    const QVariant tip = aBag.value(QStringLiteral("ShowToolTip"), false);
    if (tip.canConvert<bool>())
        mbShowToolTip = tip.toBool();
    RefreshToolTip();
}

QVariantMap URLLink::WriteProperties() const {
    QVariantMap bag;
    if (Text() != msDefaultText)
        bag.insert(QStringLiteral("Text"), Text());
    if (msURL != msDefaultURL)
        bag.insert(QStringLiteral("URL"), msURL);
    if (mbShowToolTip)
        bag.insert(QStringLiteral("ShowToolTip"), true);
    return bag;
}
