#include "model/CDefaultsFile.h"

#include "model/CAppWide.h"
#include "model/CFileSteps.h"
#include "model/CItem.h"
#include "model/CJobFolder.h"
#include "model/CModel.h"
#include "model/CRecordCodec.h"
#include "model/IAppSettings.h"
#include "model/IHostPrompts.h"
#include "platform/core/Codec.h"
#include "platform/core/Errors.h"
#include "platform/core/FileSystem.h"
#include "platform/core/SharedFolder.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>

namespace {

using namespace JobFileLayout;

const QString kFolderReset =
    QStringLiteral("Something went wrong with the Job Folder so I had to reset it to ");
// Why, after kFolderReset (or kWentWrong): %1 says why the defaults file could not be
// opened, %2 is that file or the folder the reason speaks of (CFileSteps::Refusal).
const QString kWhyReset = QStringLiteral(
    "The file of component templates and list choices could not be opened, because %1:\n%2");
// The Job Folder would be reset to the folder it is already: what went wrong, kWhyReset,
// then kStaysAsItIs; nothing is reset.
const QString kWentWrong = QStringLiteral("Something went wrong with the Job Folder. ");
const QString kStaysAsItIs =
    QStringLiteral("The Job Folder stays as it is: it is the default Job Folder already.");
// %1 says why, %2 is the file's path; the maker's support telephone follows.
const QString kCannotSaveDefaults = QStringLiteral(
    "Cannot save the defaults, because %1:\n%2\nIf this happens frequently, please call ");
const QString kTechnicalSupport = QStringLiteral("technical support.");
const QString kDefaultsDamaged =
    QStringLiteral("The file that keeps your component templates and list choices is damaged. "
                   "The program starts again from its built-in templates.\n");
const QString kDefaultsOther =
    QStringLiteral("The file where this program keeps its component templates and list choices "
                   "holds those of %1. This program starts again from its built-in "
                   "templates.\n");
const QString kDefaultsKept = QStringLiteral("The file as it was is kept as ");
const QString kDefaultsLeft =
    QStringLiteral("The file could not be copied, so it was left as it is: ");
// A job folder whose defaults file cannot be read for lack of permission: %1 says what
// may not be read, %2 is its path, %3 the folder of this run.
const QString kNoPermission = QStringLiteral(
    "The Job Folder cannot be used, because you have no permission to read %1:\n%2\nYour "
    "Job Folder setting is kept: ask your administrator for access. For this run the program "
    "works in the default Job Folder:\n%3");

// The maker's support telephone, the last of the edition's contact lines (town, country,
// telephone), with a full stop; technical support when the edition names none.
QString sSupportPhone(const Edition& arEdition) {
    const QStringList asLines = arEdition.sContactLines.split(QStringLiteral("\r\n"));
    const QString sPhone = asLines.constLast().trimmed();
    const bool bDigits =
        std::any_of(sPhone.cbegin(), sPhone.cend(), [](QChar c) { return c.isDigit(); });
    return bDigits ? sPhone + QLatin1Char('.') : kTechnicalSupport;
}
} // namespace

CDefaultsFile::CDefaultsFile(CJobFolder& arFolder, CCollection<CSelection>& arSelections,
                             const JobFileFormat& arFormat)
    : mrFolder(arFolder), mrSelections(arSelections), mrFormat(arFormat),
      msSupportPhone(sSupportPhone(arFolder.rModel().rEdition())) {}

int CDefaultsFile::iTemplatesLength() const {
    return kSignatureLength + (mrFolder.rModel().rEdition().iNumTypes() - 1) * kItemSize +
           kHeaderSize;
}

QString CDefaultsFile::sPath() const {
    return mrFolder.sJobDir() + mrFolder.rModel().rEdition().sDefaultsFile;
}

QByteArray CDefaultsFile::BuiltInDefaults() const {
    const Edition& edition = mrFolder.rModel().rEdition();
    QByteArray ay;
    for (int32_t t = edition.iFirstType; t <= edition.iLastType; ++t) {
        const EditionTemplate* pTemplate = nullptr;
        for (const EditionTemplate& e : mrFormat.aBuiltInTemplates) {
            if (e.iType == t) {
                pTemplate = &e;
                break;
            }
        }
        if (t == edition.codes.iJob) {
            JobHeaderRecord h;
            h.iIsDefault = JobFileLayout::kTemplateMark;
            h.sLUID = QStringLiteral("DefaultObj");
            // The name only; the other texts are never written.
            h.asTexts[0] = pTemplate ? pTemplate->sName : QString();
            ay += h.Encode();
            continue;
        }
        ItemRecord r;
        r.iIsDefault = JobFileLayout::kTemplateMark;
        r.lType = t;
        r.sLUID = QStringLiteral("DefaultObj");
        if (pTemplate) {
            r.asTexts[0] = pTemplate->sName;
            r.asTexts[1] = pTemplate->sText1;
            for (const auto& [iSlot, lValue] : pTemplate->aProps) {
                if (iSlot >= 0 && static_cast<size_t>(iSlot) < r.alProps.size())
                    r.alProps[static_cast<size_t>(iSlot)] = lValue;
            }
        }
        ay += r.Encode();
    }
    return ay;
}

bool CDefaultsFile::ParseDefaults(const QByteArray& ayBytes, bool abWithSelections) {
    if (ayBytes.size() < iTemplatesLength() ||
        ayBytes.left(kSignatureLength) != mrFolder.ySignature())
        return false;
    const Edition& edition = mrFolder.rModel().rEdition();
    std::vector<std::shared_ptr<CItem>> templates;
    int iOffset = kSignatureLength;
    for (int32_t t = edition.iFirstType; t <= edition.iLastType; ++t) {
        std::shared_ptr<CItem> rTemplate = mrFolder.rModel().rNewItem(t, QStringLiteral("empty"));
        if (t == edition.codes.iJob) {
            JobHeaderRecord h = JobHeaderRecord::Decode(ayBytes.mid(iOffset, kHeaderSize));
            h.iIsDefault = JobFileLayout::kTemplateMark;
            CRecordCodec::RetrieveFileBuffer(*rTemplate, h, nullptr);
            iOffset += kHeaderSize;
        } else {
            ItemRecord r = ItemRecord::Decode(ayBytes.mid(iOffset, kItemSize));
            // A record of another type means the file is not one of ours.
            if (r.lType != t)
                return false;
            r.iIsDefault = JobFileLayout::kTemplateMark;
            CRecordCodec::RetrieveFileBuffer(*rTemplate, r, nullptr);
            iOffset += kItemSize;
        }
        templates.push_back(std::move(rTemplate));
    }

    CAppWide& store = mrFolder.rModel().rAppWide();
    for (const std::shared_ptr<CItem>& rTemplate : templates) {
        const QString sKey = store.sDefaultObjKey(rTemplate->iType());
        store.rDefaultObjs().Remove(sKey);
        store.rDefaultObjs().Add(rTemplate, sKey);
    }
    if (!abWithSelections)
        return true;
    // One choice per whole record; a trailing fragment is ignored and a key seen
    // before keeps its first record.
    for (; iOffset + kSelectionSize <= ayBytes.size(); iOffset += kSelectionSize) {
        const SelectionRecord r = SelectionRecord::Decode(ayBytes.mid(iOffset, kSelectionSize));
        if (r.sSelectionKey.isEmpty())
            continue;
        auto rSelection = std::make_shared<CSelection>();
        rSelection->sKey = r.sSelectionKey;
        rSelection->iListIndex = r.iSelectionIndex;
        mrSelections.Add(rSelection, rSelection->sKey);
    }
    return true;
}

void CDefaultsFile::UseBuiltInDefaults() {
    ParseDefaults(mrFolder.ySignature() + BuiltInDefaults(), false);
}

bool CDefaultsFile::RebuildDefaults(const QString& asPath) {
    // A file the user made read-only is never replaced.
    if (!plat::bWritePermitted(asPath))
        return false;
    try {
        mrFolder.rSteps().WriteWholeFile(sWrittenAt(asPath),
                                         mrFolder.ySignature() + BuiltInDefaults());
        return true;
    } catch (const plat::QvError&) {
        return false;
    }
}

bool CDefaultsFile::ReadDefaults(const QString& asPath, CFileSteps::Refusal* apWhyBkt) {
    // A link that leads nowhere is no file, as a named pipe is not: opening it would make
    // the file it names, and the file made again would take the link's place.
    const plat::PathKind eKind = plat::ePathKind(asPath);
    if (eKind == plat::PathKind::DeadLink) {
        if (apWhyBkt)
            *apWhyBkt = CFileSteps::WhyNot(
                CFileSteps::Act::Read, asPath,
                plat::ErrnoError(ENOENT, QStringLiteral("Cannot follow the link"), asPath));
        return false;
    }
    QByteArray ay;
    try {
        // The open makes a missing file.
        plat::CBinaryFile file;
        mrFolder.rSteps().OpenJobFile(file, asPath, plat::ShareMode::SharedRead);
        ay = file.Get(1, file.lLength());
    } catch (const plat::QvError& e) {
        if (apWhyBkt)
            *apWhyBkt = WhyNotOpened(asPath, eKind == plat::PathKind::Missing, e);
        return false;
    }
    bool bParsed = false;
    try {
        bParsed = ParseDefaults(ay, true);
    } catch (const std::exception&) {
        // Values no template can take: a damaged file like any other.
    }
    if (bParsed)
        return true;
    // Missing or empty: made from the built-in templates, silently, as nothing is lost.
    // Anything else (damaged, or the other program's) is first kept beside it as found,
    // and the user is told; a file that cannot be kept stays as it is.
    if (!ay.isEmpty() && !KeepUnusableDefaults(asPath, ay)) {
        UseBuiltInDefaults();
        return true;
    }
    // Should the rebuild fail, the built-in templates serve this run.
    RebuildDefaults(asPath);
    UseBuiltInDefaults();
    return true;
}

bool CDefaultsFile::KeepUnusableDefaults(const QString& asPath, const QByteArray& ayFound) {
    const Edition& edition = mrFolder.rModel().rEdition();
    const bool bOther =
        !edition.sOtherSignature.isEmpty() &&
        ayFound.startsWith(plat::fixedText(edition.sOtherSignature, kSignatureLength));
    const QString sAside = mrFolder.rSteps().CopyAside(asPath, ayFound);
    QString sText = bOther ? kDefaultsOther.arg(edition.sOtherProgramName) : kDefaultsDamaged;
    if (sAside.isEmpty())
        sText += kDefaultsLeft + asPath;
    else
        sText += kDefaultsKept + sAside;
    mrFolder.Prompts().Notice(sText, piExclamation);
    return !sAside.isEmpty();
}

CFileSteps::Refusal CDefaultsFile::WhyNotOpened(const QString& asPath, bool abMissing,
                                                const plat::QvError& arError) const {
    using Act = CFileSteps::Act;
    const QString sTemplates = QFileInfo(asPath).path();
    // The folder of templates is made with the Job Folder: where it is not there, why is
    // what kept it from being made (a file in its place, a Job Folder that may not be
    // written); a missing file is made by the open, in its folder; else the file is read.
    const bool bNoTemplates = abMissing && !plat::bDirExists(sTemplates);
    CFileSteps::Refusal why =
        bNoTemplates ? CFileSteps::WhyNot(Act::MakeFolder, sTemplates, arError)
                     : CFileSteps::WhyNot(abMissing ? Act::MakeIn : Act::Read, asPath, arError);
    return Named(why);
}

CFileSteps::Refusal CDefaultsFile::Named(const CFileSteps::Refusal& aWhy) const {
    const QString sTemplates = QFileInfo(sPath()).path();
    return aWhy.Naming(sTemplates, CFileSteps::kTemplatesRole)
        .Naming(mrFolder.sJobDir(), CFileSteps::kJobFolderRole);
}

QString CDefaultsFile::sNoPermission(const QString& asPath, QString& asWhatBkt) const {
    const QString sSysres = QFileInfo(asPath).path();
    const QString sJobDir = QFileInfo(sSysres).path();
    if (!plat::bReadPermitted(sJobDir)) {
        asWhatBkt = QStringLiteral("the folder");
        return sJobDir;
    }
    if (!plat::bReadPermitted(sSysres)) {
        asWhatBkt = QStringLiteral("its folder of templates");
        return sSysres;
    }
    if (!plat::bReadPermitted(asPath)) {
        asWhatBkt = QStringLiteral("its file of component templates and list choices");
        return asPath;
    }
    return QString();
}

void CDefaultsFile::Load() {
    CFileSteps::Refusal why;
    if (ReadDefaults(sPath(), &why))
        return;
    IAppSettings& settings = mrFolder.rModel().rSettings();
    // No permission is no fault of the folder: the user's choice stays stored, nothing is
    // made over the file, and this run works in the default folder.
    QString sWhat;
    const QString sDenied = sNoPermission(sPath(), sWhat);
    if (!sDenied.isEmpty()) {
        const QString sFolder = settings.UseDefaultJobDirThisRun();
        mrFolder.Prompts().Notice(kNoPermission.arg(sWhat, sDenied, sFolder), piExclamation);
    } else {
        // A reset is said as the program has always said it, then why; one to the folder in
        // force changes nothing, and says what went wrong and that the folder stays.
        const QString sBefore = mrFolder.sJobDir();
        settings.SetsJobDir(QString());
        const QString sFolder = settings.sJobDir();
        const QString sWhy = kWhyReset.arg(why.sWhy, why.sWhere);
        mrFolder.Prompts().Notice(QDir::cleanPath(sFolder) == QDir::cleanPath(sBefore)
                                      ? kWentWrong + sWhy + QLatin1Char('\n') + kStaysAsItIs
                                      : kFolderReset + sFolder + QStringLiteral(". ") + sWhy);
    }
    if (ReadDefaults(sPath()))
        return;
    UseBuiltInDefaults();
}

bool CDefaultsFile::Save() {
    const Edition& edition = mrFolder.rModel().rEdition();
    const CAppWide& store = mrFolder.rModel().rAppWide();
    const QByteArray ayBuiltIn = BuiltInDefaults();
    const double dModified = mrFolder.dNow();
    QByteArray ayBody;
    int iBuiltInOffset = 0;
    for (int32_t t = edition.iFirstType; t <= edition.iLastType; ++t) {
        const bool bJob = t == edition.codes.iJob;
        const int iSize = bJob ? kHeaderSize : kItemSize;
        const std::shared_ptr<CItem> rTemplate = store.rDefaultObj(t);
        // A type without a usable template keeps its built-in one.
        if (!rTemplate || !rTemplate->bIsDefault())
            ayBody += ayBuiltIn.mid(iBuiltInOffset, iSize);
        else if (bJob)
            ayBody += CRecordCodec::LoadFileBuffer(*rTemplate, 0.0, dModified).Encode();
        else
            ayBody += CRecordCodec::LoadFileBuffer(*rTemplate, false).Encode();
        iBuiltInOffset += iSize;
    }
    for (const auto& entry : mrSelections.Entries()) {
        SelectionRecord r;
        r.sSelectionKey = entry.rItem->sKey;
        r.iSelectionIndex = entry.rItem->iListIndex;
        ayBody += r.Encode();
    }

    const QString sFile = sWrittenAt(sPath());
    const QString sFolder = QFileInfo(sFile).path();
    // Said of the file, or of the folder the reason speaks of, by its role.
    const auto notSaved = [&](const CFileSteps::Refusal& aWhy) {
        const CFileSteps::Refusal why = Named(aWhy);
        mrFolder.Prompts().Notice(kCannotSaveDefaults.arg(why.sWhy, why.sWhere) + msSupportPhone);
        return false;
    };
    try {
        mrFolder.rSteps().MakeFolder(sFolder);
    } catch (const plat::QvError& e) {
        return notSaved(CFileSteps::WhyNot(CFileSteps::Act::MakeFolder, sFolder, e));
    }
    try {
        // A file the user made read-only (or another account's) is not replaced, nor is
        // anything that is no file (a named pipe, a folder, a link that leads nowhere).
        if (plat::eWriteObstacle(sFile) != plat::WriteObstacle::None)
            throw plat::ErrnoError(EACCES, QStringLiteral("Cannot write"), sFile);
        mrFolder.rSteps().WriteWholeFile(sFile, mrFolder.ySignature() + ayBody);
    } catch (const plat::QvError& e) {
        return notSaved(CFileSteps::WhyNot(CFileSteps::Act::Write, sFile, e));
    }
    return true;
}

QString CDefaultsFile::sWrittenAt(const QString& asPath) {
    // A link that leads to a file (the user keeps the file in another place) stays a link:
    // the file it leads to is written. One that leads nowhere is no file to write.
    if (plat::ePathKind(asPath) != plat::PathKind::File)
        return asPath;
    try {
        return plat::sLinkTarget(asPath);
    } catch (const plat::QvError&) {
        return asPath;
    }
}
