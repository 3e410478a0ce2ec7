/*
 * Keeps the job's airflow answers and the rules that turn list text and component gains into CFM
 * values. GetHouseCFM creates the question dialog, marks its mode button and runs it modally.
 * EV_SelectionMade records the chosen mode and rebuilds the open dialog. The Store methods keep
 * answers at kMinCFM or more.
 */
#include "ducts/CCFMMgr.h"

#include "ducts/frmCFMQuest.h"
#include "platform/widgets/OptionButton.h"

#include "model/CAppWide.h"
#include "model/CItem.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"

#include <algorithm>

CCFMMgr::CCFMMgr(CModel& arModel, const CCleaner& arCleaner)
    : mrModel(arModel), mrCleaner(arCleaner) {}

CCFMMgr::~CCFMMgr() = default;

void CCFMMgr::GetHouseCFM(plat::Form* apOwner) {
    // While a question is open, a second call does nothing, so the dialog is never asked twice at
    // once.
    if (mpQuestion)
        return;
    mpQuestion = std::make_unique<frmCFMQuest>(*this, mrModel, mrCleaner);
    frmCFMQuest& rQuestion = *mpQuestion;
    rQuestion.Load();
    // Marking the mode's button raises its click, which lays the window out; the explicit
    // call below makes the layout certain when the button was already marked.
    (mbByZone ? rQuestion.optZone() : rQuestion.optHouse()).SetValue(true);
    EV_SelectionMade(mbByZone);
    rQuestion.Show(plat::vbModal, apOwner);
    mpQuestion.reset();
}

void CCFMMgr::EV_SelectionMade(bool abByZone) {
    mbByZone = abByZone;
    if (mpQuestion)
        mpQuestion->BuildDialog();
}

void CCFMMgr::ResetCFMs() {
    mZoneCFM.clear();
    miHouseCFM = 0;
}

int32_t CCFMMgr::lAnswer(const QString& asText) {
    return std::max(kMinCFM, plat::lClng(asText));
}

void CCFMMgr::StoreHouseAnswer(const QString& asText) {
    miHouseCFM = lAnswer(asText);
}

void CCFMMgr::StoreZoneAnswer(const QString& asZoneID, const QString& asText) {
    mZoneCFM.insert(asZoneID, lAnswer(asText));
}

int32_t CCFMMgr::iCFMGuess(const CItem& arItem) {
    // The two gains are summed in 64 bits so they cannot wrap; a total outside the int32 range
    // throws OverflowError.
    const int64_t llGain = static_cast<int64_t>(arItem.lVal(1)) + arItem.lVal(2);
    if (llGain > INT32_MAX || llGain < INT32_MIN) {
        throw plat::OverflowError();
    }
    const float fTons = CAppWide::fBTUHToTons(static_cast<int32_t>(llGain));
    return plat::lCLng(static_cast<double>(fTons) * 400.0);
}

std::vector<int32_t> CCFMMgr::CFMChoices(int32_t alGuess) {
    std::vector<int32_t> rValues;
    // The loop counts in 64 bits so guess ± 300 cannot overflow. A guess of 200 runs from -100 to
    // 500, and only 50 to 500 pass the kMinCFM test.
    for (int64_t v = static_cast<int64_t>(alGuess) - 300; v <= static_cast<int64_t>(alGuess) + 300;
         v += 50) {
        if (v >= kMinCFM && v <= INT32_MAX) {
            rValues.push_back(static_cast<int32_t>(v));
        }
    }
    return rValues;
}
