/*
 * Checks CCollection, a keyed list of shared pointers that iterates in order of addition. A key
 * comes from the caller, from the entry's sLUID when its type has one, or is generated as L plus a
 * number. By default keys match regardless of letter case, including letters beyond ASCII; a
 * collection built with true compares them exactly. Adding fails on a duplicate key, a null object
 * or an empty id, and leaves the collection unchanged.
 */
#include "model/CCollection.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Having sLUID is what lets Add take the key from the entry itself.
struct WithId {
    QString sId;
    const QString& sLUID() const { return sId; }
};

struct Plain {
    int iValue = 0;
};

std::shared_ptr<WithId> item(const char* asId) {
    return std::make_shared<WithId>(WithId{asId});
}
std::shared_ptr<Plain> plain(int aiValue) {
    return std::make_shared<Plain>(Plain{aiValue});
}

TEST(Collection, AnEntryWithAnIdIsKeyedByIt) {
    CCollection<WithId> c;
    QString sKey;
    bool bOK = false;
    c.Add(item("Qm0000000001"), sKey, bOK);
    EXPECT_TRUE(bOK);
    EXPECT_EQ(sKey, QString("Qm0000000001"));
    ASSERT_TRUE(c.Item("Qm0000000001"));
    EXPECT_EQ(c.Count(), 1);
}

// When the call uses the out-parameter form, a failure is reported only through bOK; the first
// entry stays in place.
TEST(Collection, ADuplicateKeyFailsWithAFlagAndChangesNothing) {
    CCollection<WithId> c;
    auto first = item("Qm0000000001");
    ASSERT_TRUE(c.Add(first));

    QString sKey;
    bool bOK = true;
    c.Add(item("Qm0000000001"), sKey, bOK);
    EXPECT_FALSE(bOK);
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Item("Qm0000000001"), first);

    // An explicit key that differs only in letter case is the same key.
    sKey = "qm0000000001";
    c.Add(item("other"), sKey, bOK);
    EXPECT_FALSE(bOK);
    EXPECT_EQ(c.Count(), 1);
}

TEST(Collection, AMissingKeyGivesNoObjectAndLeavesTheCollection) {
    CCollection<WithId> c;
    c.Add(item("a1"));
    bool bFound = true;
    EXPECT_EQ(c.Item("zz", &bFound), nullptr);
    EXPECT_FALSE(bFound);
    EXPECT_EQ(c.Count(), 1);
    c.Item("a1", &bFound);
    EXPECT_TRUE(bFound);
    c.Remove("zz"); // ignored
    EXPECT_EQ(c.Count(), 1);
}

TEST(Collection, KeysCompareWithoutLetterCase) {
    CCollection<Plain> c;
    auto e = plain(7);
    ASSERT_TRUE(c.Add(e, "ab12"));
    EXPECT_EQ(c.Item("AB12"), e);
    c.Remove("Ab12");
    EXPECT_EQ(c.Count(), 0);
}

// Letters beyond ASCII fold as well, and an exact collection (the building store's)
// tells case apart; both find every key among many after a reserve.
TEST(Collection, ManyKeysFoundWithAndWithoutLetterCase) {
    // The folded collection finds ä7X as a match for Ä7x and so refuses it, while the exact one
    // accepts it as a new key, which is why the counts are 500 and 501.
    CCollection<Plain> folded;
    CCollection<Plain> exact(true);
    folded.Reserve(500);
    exact.Reserve(500);
    for (int i = 0; i < 500; ++i) {
        ASSERT_TRUE(folded.Add(plain(i), QStringLiteral("Ä%1x").arg(i)));
        ASSERT_TRUE(exact.Add(plain(i), QStringLiteral("Ä%1x").arg(i)));
    }
    for (int i = 0; i < 500; ++i) {
        EXPECT_TRUE(folded.bHas(QStringLiteral("ä%1X").arg(i))) << i;
        EXPECT_FALSE(exact.bHas(QStringLiteral("ä%1X").arg(i))) << i;
        EXPECT_TRUE(exact.bHas(QStringLiteral("Ä%1x").arg(i))) << i;
    }
    EXPECT_FALSE(folded.Add(plain(9), QStringLiteral("ä7X")));
    EXPECT_TRUE(exact.Add(plain(9), QStringLiteral("ä7X")));
    EXPECT_EQ(folded.Count(), 500);
    EXPECT_EQ(exact.Count(), 501);
}

// After an explicit L1, the next generated key skips to L3; the one after that tries L3 first,
// finds it taken, and lands on L5.
TEST(Collection, GeneratedKeysSkipOnceMoreAfterACollision) {
    CCollection<Plain> c;
    QString sKey;
    bool bOK = false;
    c.Add(plain(0), sKey, bOK);
    EXPECT_TRUE(bOK);
    EXPECT_EQ(sKey, QString("L0"));
    sKey.clear();
    c.Add(plain(1), sKey, bOK);
    EXPECT_EQ(sKey, QString("L1"));

    CCollection<Plain> d;
    sKey.clear();
    d.Add(plain(0), sKey, bOK);
    EXPECT_EQ(sKey, QString("L0"));
    ASSERT_TRUE(d.Add(plain(9), "L1")); // explicit key in the generated range
    sKey.clear();
    d.Add(plain(1), sKey, bOK);
    EXPECT_TRUE(bOK);
    EXPECT_EQ(sKey, QString("L3"));
    sKey.clear();
    d.Add(plain(2), sKey, bOK); // tries L3 again first
    EXPECT_EQ(sKey, QString("L5"));
    EXPECT_EQ(d.Count(), 4);
}

// Remove("A") removes the entry keyed a, because the comparison ignores case. Items() returns a
// separate list, so entries can be removed while it is being walked.
TEST(Collection, IterationKeepsTheOrderOfAdditionAfterARemoval) {
    CCollection<WithId> c;
    for (const char* id : {"c", "a", "d", "b"})
        c.Add(item(id));
    c.Remove("A");
    QStringList seen;
    for (const auto& e : c)
        seen << e->sLUID();
    EXPECT_EQ(seen, QStringList({"c", "d", "b"}));
    // The snapshot stays valid while entries are removed.
    for (const auto& e : c.Items())
        c.Remove(e->sLUID());
    EXPECT_EQ(c.Count(), 0);
}

TEST(Collection, NoObjectOrAnEmptyIdIsRefused) {
    CCollection<WithId> c;
    EXPECT_FALSE(c.Add(nullptr, "k"));
    EXPECT_FALSE(c.Add(item("")));
    EXPECT_EQ(c.Count(), 0);
}

} // namespace
