#pragma once
// A commercial job whose calculation reports to a message manager with the commercial
// texts, over a message line that measures text at 10 twips a character.

#include "commercial/calc/loads/CommCalcFixture.h"
#include "guidance/CMsgMngr.h"
#include "guidance/FakeMessageLine.h"
#include "programs/commercial/CommercialMsgTexts.h"

class CommLineFixture : public CommCalcFixture {
protected:
    CommLineFixture() : CommCalcFixture(mMsgs) {
        mMsgs.Install({.rLine = mLine, .inView = [this] { return mpInView; }});
    }
    void Recheck() {
        mCalc.CalcBldgHLHG();
        mCalc.ErrorCheckBldg();
    }
    void Show(const rItem& arItem, const QString& asTag) {
        mpInView = arItem.get();
        mMsgs.SetsCtrlTag(asTag);
    }

    CMsgMngr mMsgs{CommercialMsgTexts()};
    FakeMessageLine mLine;
    CItem* mpInView = nullptr;
};
