/*
 * Turns a label into a clickable link that opens a web address or a file through the platform
 * shell. The constructor styles the label and routes its mouse-down to UserMouseDown, which lets
 * GoToURL change or cancel the address before Open runs it; ProgrammedClick opens the current
 * address directly. Open reports any failure in a message built by sOpenFailedMessage. The setters
 * record which properties changed, and ReadProperties and WriteProperties exchange Text, URL and
 * ShowToolTip with a property bag, leaving out defaults.
 */
#include "ui/URLLink.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Shell.h"

#include <exception>
#include <optional>
#include <QFileInfo>

namespace {
constexpr int kHandPointer = 99;

// The message shown when an address cannot be opened: which file (and where) or which
// address, and why, in plain words.
QString sOpenFailedMessage(const QString& asURL, plat::ShellResult aResult) {
    using plat::ShellResult;
    // The address is trimmed before the name and folder are taken, so spaces around it do not
    // enter the message.
    const QFileInfo file(asURL.trimmed());
    const QString sFile = QLatin1Char('\'') + file.fileName() + QLatin1Char('\'');
    const QString sFolder =
        QStringLiteral("the folder '") + file.absolutePath() + QLatin1Char('\'');
    switch (aResult) {
    case ShellResult::NoSuchFile:
        return QStringLiteral("Cannot open ") + sFile +
               QStringLiteral(": there is no file of that name in ") + sFolder + QLatin1Char('.');
    case ShellResult::Unreadable:
        return QStringLiteral("Cannot open ") + sFile + QStringLiteral(" in ") + sFolder +
               QStringLiteral(": you are not allowed to read that file.");
    case ShellResult::NotOpened:
        if (plat::bIsWebAddress(asURL))
            return QStringLiteral("Cannot open the web address '") + asURL.trimmed() +
                   QStringLiteral("': no web browser could be started.");
        return QStringLiteral("Cannot open ") + sFile + QStringLiteral(" in ") + sFolder +
               QStringLiteral(": no program on this computer is set up to open ") +
               (file.suffix().isEmpty()
                    ? QStringLiteral("files of this kind")
                    : QLatin1Char('.') + file.suffix().toLower() + QStringLiteral(" files")) +
               QLatin1Char('.');
    // For these two results the switch falls through to the closing message for text that is
    // neither an address nor a file; Open never passes Opened.
    case ShellResult::NotAnAddress:
    case ShellResult::Opened:
        break;
    }
    return QStringLiteral("Cannot open '") + asURL.trimmed() +
           QStringLiteral("': it is neither a web address nor a file.");
}

} // namespace

URLLink::URLLink(plat::Label& arLabel, const QString& asDefaultText, const QString& asDefaultURL)
    : mrLabel(arLabel), msDefaultText(asDefaultText), msDefaultURL(asDefaultURL),
      msURL(asDefaultURL) {
    mrLabel.SetForeColor(plat::vbHighlight);
    mrLabel.SetBackStyle(plat::vbTransparent);
    mrLabel.SetAutoSize(true);
    mrLabel.SetMousePointer(kHandPointer);
    mrLabel.SetCaption(asDefaultText);
    // The handler captures this, so the link must live as long as the label can raise mouse
    // events.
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
    // mChanged only records names; ReadProperties sets values without marking them.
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

void URLLink::Open(const QString& asURL, bool abHourglass) {
    plat::ShellResult result = plat::ShellResult::NotOpened;
    try {
        // The wait cursor lives only inside the try block, so it is gone before any message box
        // appears.
        std::optional<plat::CWaitCursor> wait;
        if (abHourglass)
            wait.emplace();
        result = plat::ShellOpen(asURL);
    } catch (const std::exception& e) {
        plat::MsgBox(QStringLiteral("Cannot open '") + asURL.trimmed() + QStringLiteral("': ") +
                     QString::fromUtf8(e.what()));
        return;
    }
    // A missing manual or an address nothing can open must not pass for success.
    if (result != plat::ShellResult::Opened)
        plat::MsgBox(sOpenFailedMessage(asURL, result));
}

void URLLink::UserMouseDown(int aiButton) {
    if (aiButton == plat::vbLeftButton) {
        QString sURL = msURL;
        bool bCancel = false;
        // GoToURL gets a copy it may rewrite; setting bCancel stops the open, and msURL stays
        // unchanged.
        if (GoToURL)
            GoToURL(sURL, bCancel);
        if (bCancel)
            return;
        Open(sURL, true);
    }
}

void URLLink::ProgrammedClick() {
    // Opens with no hourglass, unlike a user's click, and without the GoToURL hook.
    Open(msURL, false);
}

void URLLink::ReadProperties(const QVariantMap& aBag) {
    // A missing key falls back to the default, and a value that cannot be converted leaves the
    // current one.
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
    // Only values that differ from the defaults go into the bag; ReadProperties restores the
    // defaults for the keys left out.
    QVariantMap bag;
    if (Text() != msDefaultText)
        bag.insert(QStringLiteral("Text"), Text());
    if (msURL != msDefaultURL)
        bag.insert(QStringLiteral("URL"), msURL);
    if (mbShowToolTip)
        bag.insert(QStringLiteral("ShowToolTip"), true);
    return bag;
}
