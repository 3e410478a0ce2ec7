/*
 * Builds and lays out a temperature-difference group: a caption, two labels and two combo boxes in
 * a frame taken from the main window's frame array. rLoadTD constructs the group and loads its
 * controls at once. Before loading, the accessors return empty text or do nothing, because the
 * control pointers are still null. Draw loads the controls when needed, places them in three rows
 * and then sizes the frame to fit them.
 */
#include "ui/CTempDiff.h"

#include "platform/core/Numbers.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "ui/CCleaner.h"
#include "ui/CRunTimeUI.h"
#include "ui/EntryRule.h"
#include "ui/frmMain.h"

#include <utility>

CTempDiff::CTempDiff(frmMain& arMain, CRunTimeUI& arRunTimeUI, TempDiffCaption aCaption)
    : mrMain(arMain), mrRunTimeUI(arRunTimeUI), mCaption(std::move(aCaption)) {}

CTempDiff::~CTempDiff() = default;

std::unique_ptr<CTempDiff> CTempDiff::rLoadTD(frmMain& arMain, CRunTimeUI& arRunTimeUI,
                                              TempDiffCaption aCaption,
                                              plat::Container* apContainer) {
    auto p = std::make_unique<CTempDiff>(arMain, arRunTimeUI, std::move(aCaption));
    p->LoadControls(apContainer);
    return p;
}

// Does nothing until LoadControls has made the frame.
void CTempDiff::bVisible(bool abRHS) {
    if (mpFrame)
        mpFrame->SetVisible(abRHS);
}

bool CTempDiff::bVisible() const {
    return mpFrame && mpFrame->Visible();
}

QString CTempDiff::sWinterTD() const {
    return mpWinter ? mpWinter->Text() : QString();
}
void CTempDiff::sWinterTD(const QString& asRHS) {
    if (mpWinter)
        mpWinter->SetText(asRHS);
}
QString CTempDiff::sSummerTD() const {
    return mpSummer ? mpSummer->Text() : QString();
}
void CTempDiff::sSummerTD(const QString& asRHS) {
    if (mpSummer)
        mpSummer->SetText(asRHS);
}

void CTempDiff::LoadControls(plat::Container* apContainer) {
    if (mbLoaded)
        return;
    // Each load takes a new element from the main window's frame array. Without a container, the
    // frame keeps the array's own container.
    mpFrame = &mrMain.RegFra().Load();
    if (apContainer)
        mpFrame->SetContainer(apContainer);
    mpFrame->SetVisible(false);

    // The caption takes the text and tag held in mCaption, which SetCaption may have changed
    // before loading.
    mpCaption = &mrRunTimeUI.rLoadLbl(mpFrame, mCaption.sTag);
    mpCaption->SetCaption(mCaption.sText);
    auto label = [this](const char* asText) {
        plat::Label& l = mrRunTimeUI.rLoadLbl(mpFrame, QString());
        // The tag is chosen by the first letter: "Winter" gives "TempDWinter", and any other text
        // gives "TempDSummer".
        l.SetTag(QString::fromLatin1(asText[0] == 'W' ? "TempDWinter" : "TempDSummer"));
        l.SetCaption(QString::fromLatin1(asText));
        return &l;
    };
    mpWinterLbl = label("Winter");
    mpSummerLbl = label("Summer");
    auto list = [this](const char* asTag) {
        plat::ComboBox& c = mrRunTimeUI.rLoadCmb(mpFrame, QString());
        c.SetTag(QString::fromLatin1(asTag));
        c.SetHelpContextID(enInputWhole);
        // The range message names the winter or the summer difference, according to the tag just
        // set.
        const bool bWinter = c.Tag() == QLatin1String("TempDWinter");
        EntryRule::SetRange(c,
                            EntryRange::Whole32(bWinter ? QStringLiteral("The winter difference")
                                                        : QStringLiteral("The summer difference")));
        return &c;
    };
    mpWinter = list("TempDWinter");
    mpSummer = list("TempDSummer");
    // Both lists get the same 11 items, 0, 5, … 50, in the same order.
    for (int i = 0; i <= 50; i += 5) {
        mpSummer->AddItem(QString::number(i));
        mpWinter->AddItem(QString::number(i));
    }
    // Set last, so that a later call returns early and never loads a second frame.
    mbLoaded = true;
}

void CTempDiff::SetCaption(const TempDiffCaption& aCaption) {
    // The caption is stored even before the controls exist, so that LoadControls uses it later.
    mCaption = aCaption;
    if (!mpCaption)
        return;
    mpCaption->SetCaption(mCaption.sText);
    mpCaption->SetTag(mCaption.sTag);
}

int32_t CTempDiff::lHalfWidth(int32_t alWidth) {
    // Worked example: a width of 1000 gives 980 / 2 = 490, and a width of 1003 gives 491.5, which
    // rounds to 492.
    return plat::lCLng((alWidth - kColumnGap) / 2.0);
}

void CTempDiff::Draw(int32_t alLeft, int32_t alTop, int32_t alWidth, plat::Container* apContainer) {
    // The column width depends only on the width passed in, so it can be worked out before the
    // controls are loaded.
    const float fHalf = static_cast<float>(lHalfWidth(alWidth));
    if (!mbLoaded)
        LoadControls(apContainer);
    mpFrame->Move(static_cast<float>(alLeft), static_cast<float>(alTop),
                  static_cast<float>(alWidth));
    mpCaption->Move(0, 0, static_cast<float>(alWidth));
    // The rows step by the caption's height. With a height of 254, the caption sits at 0, the
    // labels at 254 and the lists at 508; the right column starts at the half width plus the
    // 20-twip gap.
    const float fCH = mpCaption->Height();
    mpWinterLbl->Move(0, fCH, fHalf);
    mpSummerLbl->Move(fHalf + kColumnGap, fCH, fHalf);
    mpWinter->Move(0, 2 * fCH, fHalf);
    mpSummer->Move(fHalf + kColumnGap, 2 * fCH, fHalf);
    // The frame ends at the bottom of the summer list, which shares its row with the winter list.
    mpFrame->SetHeight(mpSummer->Top() + mpSummer->Height());
}
