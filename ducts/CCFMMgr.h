#pragma once
// The airflow of the job's heating and cooling equipment, in CFM: one air handler for the
// whole house with one airflow, or one per zone with an airflow per zone. One object for
// the program run, held in memory only (never in the job file); the CFM report asks for
// the values each time it is previewed and the duct sizing tool reads them. The question
// is the dialog frmCFMQuest, which exists only while it is asked; this class keeps the
// answers and the rules that make them.

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CCleaner;
class CItem;
class CModel;
class frmCFMQuest;

namespace plat {
class Form;
}

class CCFMMgr {
public:
    // What the question needs: the job (its tree and store, for the zones and the
    // suggestions) and the key filter of the lists.
    CCFMMgr(CModel& arModel, const CCleaner& arCleaner);
    ~CCFMMgr();
    CCFMMgr(const CCFMMgr&) = delete;
    CCFMMgr& operator=(const CCFMMgr&) = delete;

    // Asks the question modally, owned by the window given (none: the screen); returns
    // when OK has closed it, with the answers in iHouseCFM and rZoneCFMCol.
    void GetHouseCFM(plat::Form* apOwner);
    // The question while it is open (tests and the real-input suite act on it), or null.
    frmCFMQuest* pQuestion() const { return mpQuestion.get(); }
    // A mode was chosen in the question: it is laid out afresh for that mode, every value
    // typed so far is lost.
    void EV_SelectionMade(bool abByZone);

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

    CModel& mrModel;
    const CCleaner& mrCleaner;
    std::unique_ptr<frmCFMQuest> mpQuestion;
    bool mbByZone = false;
    int32_t miHouseCFM = 0;
    QHash<QString, int32_t> mZoneCFM;
};
