#pragma once
// The commercial area widget's transfers: a component's area record into the widget (the
// job's first ceiling opens with the building's floor area), and each rectangle the plus
// button adds passed on to the volume widget's suggestions (a wall's length and height, a
// floor's two sides as lengths), each in whole feet rounded half to even.

#include <cstdint>

class CArea;
class CAreaInfo;
class CVolume;
class frmMain;

namespace AreaTransferC {

// Whether the job holds a ceiling: the Ceiling item button is underlined exactly then.
bool bJobHasCeiling(const frmMain& arMain);

// Writes the record into the widget without counting as typing; a ceiling record of a job
// without a ceiling shows the floor area instead of its own.
void XFerToScreen(CArea& arArea, const CAreaInfo& arInfo, bool abJobHasCeiling, float afFloorArea);

// A rectangle of dim1 x dim2 feet was added to the area of a component of this type.
void RectangleAdded(CVolume& arVolume, int32_t aiType, float afDim1, float afDim2);

} // namespace AreaTransferC
