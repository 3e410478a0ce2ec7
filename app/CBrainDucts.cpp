// The controller's duct command: a new duct sizing tool for each opening, released when
// its window has closed, so nothing of it outlives the window.

#include "app/CBrain.h"

#include "ducts/CDuctSize.h"
#include "model/CModel.h"
#include "ui/frmMain.h"

void CBrain::EV_SizeDucts() {
    if (!mpCFMMgr || !mpCleaner || mpDuctSize)
        return;
    mpDuctSize = std::make_unique<CDuctSize>(rModel(), *mpCFMMgr, *mpCleaner);
    mpDuctSize->SetMsgMngr(mpMsgMngr);
    if (mViewDuctReport)
        mpDuctSize->SetViewReport(mViewDuctReport);
    mpDuctSize->DuctMain(&mrMain);
    mpDuctSize.reset();
}
