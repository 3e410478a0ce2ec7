#pragma once
// The program's keyed list of objects: entries stay in the order they were added, keys
// are texts compared without regard to letter case (or exactly, for a collection made
// with exact keys, as the building store's component ids are), and neither a duplicate
// key nor a missing one ever throws. The building store keeps the open job in one, keyed by the
// component ids; other subsystems keep their messages, remembered choices and duct lines
// in theirs. Entries are shared references: a component taken out of the store stays
// alive for whoever still holds it (the item in view, a cached component).

#include <concepts>
#include <cstdint>
#include <memory>
#include <QHash>
#include <QString>
#include <vector>

// An entry type whose own id can serve as its key.
namespace ccollection_detail {
// A key that compares and hashes without regard to letter case, without making a folded
// copy of the text on every lookup (the calculation looks components up by id thousands
// of times per run).
struct Key {
    QString s;
    bool bExact = false; // the same for every key of one collection
    bool operator==(const Key& aOther) const {
        return bExact ? s == aOther.s : s.compare(aOther.s, Qt::CaseInsensitive) == 0;
    }
};
inline size_t qHash(const Key& aKey, size_t aSeed = 0) noexcept {
    if (aKey.bExact)
        return qHash(aKey.s, aSeed);
    size_t h = aSeed ^ 0x9e3779b97f4a7c15ULL;
    for (QChar c : aKey.s) {
        // ASCII folds by itself; only other characters need the Unicode tables.
        const char16_t u = c.unicode();
        const char16_t f = u < 0x80 ? (u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u)
                                    : c.toCaseFolded().unicode();
        h = (h ^ f) * 0x100000001b3ULL;
    }
    return h;
}
} // namespace ccollection_detail

template <class T>
concept HasLUID = requires(const T& t) {
    { t.sLUID() } -> std::convertible_to<QString>;
};

template <class T> class CCollection {
public:
    using Ptr = std::shared_ptr<T>;

    // Keys compared without regard to case, or exactly with abExactKeys.
    CCollection() = default;
    explicit CCollection(bool abExactKeys) : mbExact(abExactKeys) {}

    struct Entry {
        QString sKey; // as given when added
        Ptr rItem;
    };

    // Adds an entry at the end. The key: asKeyBkt when not empty; otherwise the entry's
    // own sLUID() when it has one; otherwise a generated key "L0", "L1", ...; the key used
    // is returned in asKeyBkt. abOKBkt is false when the key is already present (or empty, or the
    // entry is no object); the collection is then unchanged.
    void Add(const Ptr& arItem, QString& asKeyBkt, bool& abOKBkt) {
        abOKBkt = false;
        if (!arItem)
            return;
        if (asKeyBkt.isEmpty()) {
            if constexpr (HasLUID<T>) {
                const QString sId = arItem->sLUID();
                asKeyBkt = sId;
                if (sId.isEmpty())
                    return;
                abOKBkt = bInsertNew(sId, arItem);
                return;
            } else {
                // Generated key: after a collision the counter is raised once more
                // before the key is rebuilt ("L1" taken -> "L3").
                QString sKey = QStringLiteral("L%1").arg(mlGenerated);
                ++mlGenerated;
                while (bHas(sKey)) {
                    ++mlGenerated;
                    sKey = QStringLiteral("L%1").arg(mlGenerated);
                }
                insert(sKey, arItem);
                asKeyBkt = sKey;
                abOKBkt = true;
                return;
            }
        }
        abOKBkt = bInsertNew(asKeyBkt, arItem);
    }

    // The same with the key given by value; returns the success flag.
    bool Add(const Ptr& arItem, const QString& asKey = QString()) {
        QString sKey = asKey;
        bool bOK = false;
        Add(arItem, sKey, bOK);
        return bOK;
    }

    // The entry under the key, or no object (and *apbFound false) when it is missing.
    Ptr Item(const QString& asKey, bool* apbFoundBkt = nullptr) const {
        const auto it = mIndex.constFind(key(asKey));
        const bool bFound = it != mIndex.cend();
        if (apbFoundBkt)
            *apbFoundBkt = bFound;
        return bFound ? it.value() : Ptr();
    }

    bool bHas(const QString& asKey) const { return mIndex.contains(key(asKey)); }

    int32_t Count() const { return static_cast<int32_t>(mEntries.size()); }
    // Room for alCount entries in all, so a collection filled at once (a job being read)
    // grows its storage once.
    void Reserve(int32_t alCount) {
        if (alCount <= 0)
            return;
        mEntries.reserve(static_cast<size_t>(alCount));
        mIndex.reserve(alCount);
    }

    // Removes the entry; a missing key is ignored. Later entries close the gap.
    void Remove(const QString& asKey) {
        const ccollection_detail::Key k = key(asKey);
        if (!mIndex.remove(k))
            return;
        for (auto it = mEntries.begin(); it != mEntries.end(); ++it) {
            if (key(it->sKey) == k) {
                mEntries.erase(it);
                break;
            }
        }
    }

    // Every entry in order of addition, as a snapshot that stays valid while the
    // collection changes.
    std::vector<Ptr> Items() const {
        std::vector<Ptr> out;
        out.reserve(mEntries.size());
        for (const Entry& e : mEntries)
            out.push_back(e.rItem);
        return out;
    }
    const std::vector<Entry>& Entries() const { return mEntries; }

    // Iteration over the entries in order of addition (do not add or remove meanwhile;
    // use Items() for that).
    class const_iterator {
    public:
        using Inner = typename std::vector<Entry>::const_iterator;
        explicit const_iterator(Inner aIt) : mIt(aIt) {}
        const Ptr& operator*() const { return mIt->rItem; }
        const_iterator& operator++() {
            ++mIt;
            return *this;
        }
        bool operator==(const const_iterator& aOther) const { return mIt == aOther.mIt; }
        bool operator!=(const const_iterator& aOther) const { return mIt != aOther.mIt; }

    private:
        Inner mIt;
    };
    const_iterator begin() const { return const_iterator(mEntries.cbegin()); }
    const_iterator end() const { return const_iterator(mEntries.cend()); }

private:
    ccollection_detail::Key key(const QString& asKey) const {
        return ccollection_detail::Key{asKey, mbExact};
    }
    void insert(const QString& asKey, const Ptr& arItem) {
        mEntries.push_back(Entry{asKey, arItem});
        mIndex.insert(key(asKey), arItem);
    }
    // Adds the entry unless the key is present, hashing the key once; false when present.
    bool bInsertNew(const QString& asKey, const Ptr& arItem) {
        // Every stored entry is an object, so an empty slot is one just made for the key.
        Ptr& rSlot = mIndex[key(asKey)];
        if (rSlot)
            return false;
        try {
            mEntries.push_back(Entry{asKey, arItem});
        } catch (...) {
            mIndex.remove(key(asKey));
            throw;
        }
        rSlot = arItem;
        return true;
    }

    std::vector<Entry> mEntries;
    QHash<ccollection_detail::Key, Ptr> mIndex; // key without regard to case -> entry
    int32_t mlGenerated = 0;
    bool mbExact = false;
};
