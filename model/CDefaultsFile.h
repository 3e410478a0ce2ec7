#pragma once
// The defaults file in the job folder: the template of every component type and the
// remembered list choices. A missing or empty file is made again from the built-in
// templates, and so is a damaged one or the other program's, once it is kept beside as
// found (the user told). A read-only file is never replaced, and one this account may not
// read never made again.

#include "model/CCollection.h"
#include "model/CFileSteps.h"
#include "model/CSelection.h"
#include "model/JobFileFormat.h"

#include <QByteArray>
#include <QString>

class CJobFolder;

class CDefaultsFile {
public:
    // arSelections is the remembered-choice collection the file fills and saves.
    CDefaultsFile(CJobFolder& arFolder, CCollection<CSelection>& arSelections,
                  const JobFileFormat& arFormat);
    CDefaultsFile(const CDefaultsFile&) = delete;
    CDefaultsFile& operator=(const CDefaultsFile&) = delete;

    // See CDataMgr: LoadDefaults, SaveDefaults, sDefaultsFile.
    void Load();
    bool Save();
    QString sPath() const;

private:
    int iTemplatesLength() const;
    // The built-in template records in type order, the Job's as a header record.
    QByteArray BuiltInDefaults() const;
    // Reads the defaults file at asPath into the templates and remembered choices (a missing,
    // empty or unusable file is made again from the built-in templates); false when it
    // cannot be opened, why then in apWhyBkt when given.
    bool ReadDefaults(const QString& asPath, CFileSteps::Refusal* apWhyBkt = nullptr);
    // Why the defaults file at asPath could not be opened with arError (abMissing: nothing
    // bore its name, so the open was to make it), its folders called by their roles.
    CFileSteps::Refusal WhyNotOpened(const QString& asPath, bool abMissing,
                                     const plat::QvError& arError) const;
    // aWhy with the Job Folder and its folder of templates called by their roles, where
    // it speaks of them.
    CFileSteps::Refusal Named(const CFileSteps::Refusal& aWhy) const;
    // Keeps a defaults file that cannot be used beside it as found and tells the user;
    // false when it could not be copied (it must then stay as it is).
    bool KeepUnusableDefaults(const QString& asPath, const QByteArray& ayFound);
    bool ParseDefaults(const QByteArray& ayBytes, bool abWithSelections);
    void UseBuiltInDefaults();
    // Writes the built-in templates as the whole file; false when it could not, or the
    // file is read-only (it is never replaced then).
    bool RebuildDefaults(const QString& asPath);
    // The file a save of the defaults file at asPath writes: the file a symbolic link
    // there leads to, so the link stays a link; asPath itself otherwise.
    static QString sWrittenAt(const QString& asPath);
    // The job folder, its "sysres" folder or the defaults file at asPath when this account
    // has no permission to read it (asWhatBkt says which, for the message); "" otherwise.
    QString sNoPermission(const QString& asPath, QString& asWhatBkt) const;

    CJobFolder& mrFolder;
    CCollection<CSelection>& mrSelections;
    const JobFileFormat& mrFormat;
    // The end of the message when the file cannot be saved: the maker's support phone.
    QString msSupportPhone;
};
