#pragma once
// One whole save of the open job, carried out: what it finds (WholeSaveFacts), the plan
// made from that (WholeSavePlan), the copies the plan keeps, the whole job written beside
// the plan's file and renamed over it with its previous version kept as "current.bak",
// the job's name made to lead to the file written and the former name removed, and what
// the user is told. Made over the job folder, the file held and the job's lock, which the
// save takes where the job is saved to and gives back when it fails. CJobFile, the front
// of the open job's file, decides when a whole save runs and holds the file it wrote.
//
// When the job's path no longer names the file held, it is never skipped, what stands at
// the path is kept first and the user is told. A symbolic link under the Job's own name
// stays a link: the file it leads to is written (the temporary file beside it), a renamed
// Job's new name becomes a link to it from its own folder, and where it cannot be written
// the user is told so and what the file holds, the link and the file left as they were. A
// save after which the job's name does not lead to the file written is no success: the
// job keeps its former name, and the user is told.

#include "model/CJobLock.h"
#include "model/WholeSavePlan.h"
#include "platform/core/BinaryFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <QByteArray>
#include <QString>
#include <vector>

namespace plat {
class QvError;
}

class CHeldJobFile;
class CItem;
class CJobFolder;

// A component of a job image and the record number it takes there.
struct JobImageEntry {
    std::shared_ptr<CItem> rItem;
    int16_t iRecordNumber;
};

class CWholeSave {
public:
    // What a whole save is asked to write.
    struct Request {
        QString sOld;          // the open job's path; "" while the job has no file yet
        QString sFinal;        // the path the Job's id and name give, or the job's own path
        bool bChanges = false; // it carries the user's changes (said when told)
        // It carries a command's change, which a failure leaves out of the file.
        bool bCommand = false;
        bool bEarlierUnsaved = false; // the file lacked a change already
        // A save that carries no change of a command's own (the timed rewrite, the save at
        // leaving the job): its failure is said only where it finds what the user has not
        // heard of (bHeardOf).
        bool bOnlyNews = false;
        // The refusal that left the file lacking a change (bEarlierUnsaved) was said while
        // the job was in no file, or its file not as this program left it.
        bool bRefusalToldNotAsLeft = false;
        // The bytes to write (a command's records put into the file's bytes as left, found
        // as left just now), written as they are; else the job in tree order.
        const QByteArray* pImage = nullptr;
    };
    // The job's bytes in tree order, with the record number each component takes there.
    using ImageMaker = std::function<QByteArray(std::vector<JobImageEntry>&)>;
    // The file holds the job: where the job is now, its bytes, the record numbers they gave
    // and the new file (when still open).
    using Written =
        std::function<void(const QString& asNowAt, const std::vector<JobImageEntry>& aOrder,
                           const QByteArray& ayImage, plat::CBinaryFile* apNewFile)>;

    enum class Outcome {
        Skipped,  // the file held the job already, but for the time of writing
        Written,  // the file holds the job, and its name leads there
        NotNamed, // the file holds the job, but its name could not be made to lead there
        Failed,   // nothing of the job's names changed; the user was told why
    };

    CWholeSave(CJobFolder& arFolder, CHeldJobFile& arHeld, CJobLock& arLock)
        : mrFolder(arFolder), mrHeld(arHeld), mrLock(arLock), mFormerLock(&arLock.rSteps()) {}
    CWholeSave(const CWholeSave&) = delete;
    CWholeSave& operator=(const CWholeSave&) = delete;

    // Carries the save out and tells the user what it did beyond writing the job.
    // afnWritten runs once the file holds the job, before anything is said.
    Outcome eRun(const Request& arRequest, const CItem& arJob, const ImageMaker& afnImage,
                 const Written& afnWritten);
    // The record numbers the image gave, after Skipped.
    const std::vector<JobImageEntry>& Order() const { return mOrder; }
    // After Failed: why the job could not be saved, in the program's words, naming the
    // file or folder the reason speaks of (the line that follows "The Job could not be
    // saved." when the failure is said), whether or not it was said.
    const QString& sWhyFailed() const { return msWhyFailed; }

    // Keeps a copy beside it (as found) of what stands at asPath, put there by another
    // program or the user: a file a save would otherwise write over. The copy's path, or
    // "" when nothing stands there. Throws when no copy can be kept, saying why and naming
    // the file (behind a link, the file it leads to).
    static QString KeepReplaced(CJobFolder& arFolder, const QString& asPath);
    // Removes what killed full rewrites or copies of the job at asJobPath left under their
    // temporary names; only while arLock holds that job's lock.
    static void RemoveLeftovers(CJobFolder& arFolder, const CJobLock& arLock,
                                const QString& asJobPath);
    // The start of what the user is told when another file stood under the name a save
    // took: the copy's path follows.
    static const QString& sOtherKept();
    // What the user is told of a job file another program holds.
    static const QString& sSomeoneUsing();
    // Why the job's file at asJobPath (behind a link, the file it leads to) could not be
    // written, arError the failure: the file and the cause in plain words.
    static QString sWhyNotWritten(const QString& asJobPath, const plat::QvError& arError);
    // What the user is told of a command whose records could not be written into the job's
    // file at asJobPath, which was left as this program last wrote it.
    static QString sCommandNotSaved(const QString& asJobPath, const plat::QvError& arError);

private:
    // What a whole save to asFinal finds (abAsLeft: the file at the job's path is as this
    // program left it); throws when the job's file is a link round in a loop.
    WholeSaveFacts FactsOf(const QString& asFinal, const CItem& arJob, bool abAsLeft) const;
    // Keeps the copies the plan asks for, makes the new link under its temporary name and
    // writes the whole job beside the plan's file, renamed over it with its previous
    // version kept as "current.bak". Throws on failure, the file as it was, saying which
    // file and why.
    void WriteAt();
    // Once the file holds the whole job: its name made to lead there (the new link renamed
    // over it) and the former name removed. Why the name could not be made to lead there,
    // "" when it does.
    QString NameWritten();
    // Whether the job file as this program last left it equals the image but for the
    // header's two dates: what the file holds right after it was found as left.
    bool bFileHolds() const;
    // Why writing asFile (abThroughLink: the file the job's link leads to) failed with
    // arError, for the user: the file in use, a text in the program's words as it is, else
    // the file and the cause (CFileSteps::sWhyNot).
    static QString sWhyNotSaved(const QString& asFile, bool abThroughLink,
                                const plat::QvError& arError);
    // Why the save failed with arError, for the user (sWhyNotSaved of the file it writes).
    QString sWhyFailedWith(const plat::QvError& arError) const;
    // Tells the user the save failed (msWhyFailed says why) and what the file holds now.
    void ShowNotSaved() const;
    // Whether a failure of a save asked for news only (bOnlyNews) would tell the user
    // nothing new: the file as this program left it holds every change but those refused,
    // each said at its own command; a job in no file, or another program's bytes in its
    // file, was said by the refusal that left it so. A copy kept on the way is news.
    bool bHeardOf() const;
    // Tells the user what the save did beyond writing the job (copies kept, a name not
    // made, a former name left); false when the job's name does not lead to its file.
    bool bTellSaved(const QString& asNowAt, const QString& asNotNamed) const;

    CJobFolder& mrFolder;
    CHeldJobFile& mrHeld;
    CJobLock& mrLock;

    Request mRequest;
    WholeSaveFacts mFacts;
    WholeSavePlan mPlan;
    bool mbWrittenOver = false; // the file held, another program's bytes in it
    std::vector<JobImageEntry> mOrder;
    QByteArray myImage;
    plat::CBinaryFile mNewFile; // the new file, held when it could be opened
    QString msKept;             // the copy of what stood at the job's path
    QString msOtherKept;        // the copy of another file that bore the name saved to
    QString msNewLink;          // the new link while it bears its temporary name
    CJobLock mFormerLock;       // the lock where the job was, while the save goes on
    QString msOldLeft;          // why the former name could not be removed
    QString msWhyFailed;        // why the save failed, once it has
};
