#pragma once
// The shares of the equipment airflow by room: each room's share of its building's or its
// zone's heat loss and sensible gain, written into the room (fVal 0 the loss share, 1 the
// gain share, 2 the larger). The duct sizing tool and the airflow report read them.

#include <QString>

class CModel;

// Writes the shares of the building into every room directly under a zone under the Job
// and sums them into each zone (fVal 0, 1 and the larger in 2). Nothing changes while
// the building loss or gain is 0.
void CalcFractionCFMPerRoom(CModel& arModel);
// The same for the rooms of one zone, as shares of that zone. A zone whose loss or gain
// is 0 is refused (with a notice to the host when abTell) and nothing changes. True when
// the shares were written. An unknown key throws plat::ObjectMissingError.
bool CalcFractionCFMPerRoomByZone(CModel& arModel, const QString& asZoneKey, bool abTell = true);
