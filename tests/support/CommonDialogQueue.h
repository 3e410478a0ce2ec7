#pragma once
// Answers the program's save and printer dialogs in tests, in the order queued, and
// records what each dialog was opened with. A dialog with no queued answer fails the test
// and answers Cancel. While no queue is alive, any such dialog fails the test too.

#include "platform/widgets/CommonDialog.h"

#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

// Installed by the test main for the whole run: any save or printer dialog fails the test.
inline void InstallStrictCommonDialogHooks() {
    plat::SetCommonDialogHooks(
        [](const plat::SaveFileCall& c) -> std::optional<QString> {
            ADD_FAILURE() << "unexpected save dialog: " << c.sFileName.toStdString();
            return std::nullopt;
        },
        [](const plat::PrinterCall&) -> std::optional<plat::PrinterChoice> {
            ADD_FAILURE() << "unexpected printer dialog";
            return std::nullopt;
        });
}

// GCC 12 takes the copy of a queued std::optional<QString> for a read of uninitialised
// memory once the lambdas below are inlined into a test; the answers are always set.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

class CommonDialogQueue {
public:
    CommonDialogQueue() {
        plat::SetCommonDialogHooks(
            [this](const plat::SaveFileCall& c) -> std::optional<QString> {
                mSaves.push_back(c);
                if (mSaveAnswers.empty()) {
                    ADD_FAILURE() << "unexpected save dialog: " << c.sFileName.toStdString();
                    return std::nullopt;
                }
                auto a = mSaveAnswers.front();
                mSaveAnswers.pop_front();
                return a;
            },
            [this](const plat::PrinterCall& c) -> std::optional<plat::PrinterChoice> {
                mPrinters.push_back(c);
                if (mPrinterAnswers.empty()) {
                    ADD_FAILURE() << "unexpected printer dialog";
                    return std::nullopt;
                }
                auto a = mPrinterAnswers.front();
                mPrinterAnswers.pop_front();
                return a;
            });
    }
    ~CommonDialogQueue() {
        InstallStrictCommonDialogHooks();
        EXPECT_TRUE(mSaveAnswers.empty() && mPrinterAnswers.empty())
            << "queued dialog answers were not used";
    }
    CommonDialogQueue(const CommonDialogQueue&) = delete;
    CommonDialogQueue& operator=(const CommonDialogQueue&) = delete;

    // A path chosen, or std::nullopt for Cancel.
    void ExpectSave(std::optional<QString> aAnswer) { mSaveAnswers.push_back(aAnswer); }
    void ExpectPrinter(std::optional<plat::PrinterChoice> aAnswer) {
        mPrinterAnswers.push_back(aAnswer);
    }
    const std::vector<plat::SaveFileCall>& Saves() const { return mSaves; }
    const std::vector<plat::PrinterCall>& Printers() const { return mPrinters; }

private:
    std::deque<std::optional<QString>> mSaveAnswers;
    std::deque<std::optional<plat::PrinterChoice>> mPrinterAnswers;
    std::vector<plat::SaveFileCall> mSaves;
    std::vector<plat::PrinterCall> mPrinters;
};

#pragma GCC diagnostic pop
