#pragma once

// Repeated pieces (chips, rows, signs) made up front and handed out again and again. A pool grows when
// it runs dry and never shrinks; its pieces end with their scene.

#include "core/Log.h"
#include "engine/Templates.h"

namespace engine {

template <class T>
class Pool {
public:
    // Free pieces wait, hidden, under `home`: a world object for world pieces, an item or canvas for rows.
    // They are named `prefix` and a running number. A piece made because all were taken is logged under
    // `kind`, unless that is empty. `path` chooses another template than T's own.
    Pool(NodeRef home, QString prefix, QString kind, QString path = {})
        : home(home.node), prefix(std::move(prefix)), kind(std::move(kind)), path(std::move(path)) {}

    void InitPooler(int count) {
        for (int made = 0; made < count; ++made)
            Create();
    }

    // The first free piece, hidden, as the last child of `parent`, at scale 1.
    T& GetPooledItem(NodeRef parent) {
        auto free =
            std::ranges::find_if(entries, [](const Entry& entry) { return !entry.used && entry.piece; });
        if (free == entries.end()) {
            Create();
            free = std::prev(entries.end());
            if (!kind.isEmpty())
                core::Log() << "Polled" << kind << "created, current :" << entries.size();
        }
        free->used = true;
        T& piece = *free->piece;
        piece.node.SetParent(*parent.node);
        piece.node.SetAsLastSibling();
        piece.node.SetScale(1);
        return piece;
    }
    T& GetPooledItem() { return GetPooledItem(home); }

    // For pieces that are free while they are hidden, whatever their flag: the first hidden piece, shown at
    // once at the world origin, as the last child of `parent`, at scale 1.
    T& GetHiddenItem(NodeRef parent) {
        auto free = std::ranges::find_if(
            entries, [](const Entry& entry) { return entry.piece && !entry.piece->node.ActiveSelf(); });
        if (free == entries.end()) {
            Create();
            free = std::prev(entries.end());
            core::Log() << "Polled object item created, current :" << entries.size();
        }
        free->used = true;
        T& piece = *free->piece;
        piece.node.SetParent(*parent.node);
        piece.node.SetAsLastSibling();
        piece.node.SetScale(1);
        piece.node.SetPosition({});
        piece.node.SetActive(true);
        return piece;
    }

    // Hides the piece, ends the tweens that move it, and runs its `Reset()` if it has one. Harmless for a
    // piece that is free already.
    void ResetItem(T& piece) {
        const auto entry = std::ranges::find(entries, &piece, [](const Entry& s) { return s.piece.Get(); });
        if (entry == entries.end() || !std::exchange(entry->used, false))
            return;
        piece.node.KillTweens();
        piece.node.SetActive(false);
        if constexpr (requires { piece.Reset(); })
            piece.Reset();
        piece.node.SetParent(*home);
    }

    void ResetAll() {
        for (T* piece : Used())
            ResetItem(*piece);
    }

    // The pieces that are handed out, in the order of their creation.
    std::vector<T*> Used() const {
        std::vector<T*> pieces;
        for (const Entry& entry : entries)
            if (entry.used && entry.piece)
                pieces.push_back(entry.piece);
        return pieces;
    }

    int Size() const { return static_cast<int>(entries.size()); }

private:
    struct Entry {
        Ref<T> piece;
        bool used = false;
    };

    T& Build() {
        if constexpr (requires { T::Template; })
            if (path.isEmpty())
                return Instantiate<T>(home);
        return Instantiate<T>(home, path);
    }

    void Create() {
        T& piece = Build();
        piece.node.SetActive(false);
        piece.node.SetName(prefix + QString::asprintf("%03d", Size() + 1));
        entries.push_back({piece});
    }

    Ref<Node> home;
    QString prefix;
    QString kind;
    QString path;
    std::vector<Entry> entries;
};

} // namespace engine
