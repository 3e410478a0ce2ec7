#pragma once
// The airflow of the job's heating and cooling equipment, in CFM: one air handler for the
// whole house with one airflow, or one per zone with an airflow per zone. One object for
// the program run, held in memory only (never in the job file); the CFM report asks for
// the values each time it is previewed and the duct sizing tool reads them. The question
// itself is a dialog of the window layer; this class keeps the answers and the rules that
// make them.

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

class CItem;

class CCFMMgr {
public:
    // Values of at least this many CFM are stored; smaller or blank answers become it.
    static constexpr int32_t kMinCFM = 10;

    // One air handler for the house (the state of a new object) or one per zone.
    bool bIsByHouse() const { return !mbByZone; }
    void bIsByHouse(bool abRHS) { mbByZone = !abRHS; }
    bool bIsByZone() const { return mbByZone; }

    // The house airflow; 0 means not given.
    int32_t iHouseCFM() const { return miHouseCFM; }
    void iHouseCFM(int32_t alRHS) { miHouseCFM = alRHS; }

    // The zone airflows of the last answer by zone, keyed by the zone component's id.
    const QHash<QString, int32_t>& rZoneCFMCol() const { return mZoneCFM; }
    // The airflow stored for a zone; a zone with no entry (added after the question, or
    // the question never answered) has 0.
    int32_t lZoneCFM(const QString& asZoneID) const { return mZoneCFM.value(asZoneID, 0); }

    // Every question starts afresh: no zone entries and no house airflow.
    void ResetCFMs();
    // The answer for the house and for one zone, from the text of its list: the number in
    // it (blank or invalid text reads 0), at least kMinCFM.
    void StoreHouseAnswer(const QString& asText);
    void StoreZoneAnswer(const QString& asZoneID, const QString& asText);

    // The suggested airflow of a component (the Job for the house, a Zone for a zone):
    // 400 CFM per ton of its latent plus sensible gain, tons to the nearest half ton.
    static int32_t iCFMGuess(const CItem& arItem);
    // The values a list offers around a guess: guess - 300 to guess + 300 by 50, only
    // those of kMinCFM or more, ascending.
    static std::vector<int32_t> CFMChoices(int32_t alGuess);

private:
    static int32_t lAnswer(const QString& asText);

    bool mbByZone = false;
    int32_t miHouseCFM = 0;
    QHash<QString, int32_t> mZoneCFM;
};
