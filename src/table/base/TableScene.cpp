#include "table/base/TableScene.h"

#include <algorithm>
#include <deque>

namespace table {

namespace {

// A deque, so that a row once handed out stays where it is while others are added.
std::deque<TableScene>& Rows() {
    static std::deque<TableScene> rows;
    return rows;
}

} // namespace

const TableScene* TableScene::Of(app::EnumScene scene) {
    const auto found = std::ranges::find(Rows(), scene, &TableScene::scene);
    return found == Rows().end() ? nullptr : &*found;
}

const TableScene* TableScene::Named(const QString& sceneName) {
    const auto scene = app::EnumFromName<app::EnumScene>(sceneName);
    return scene ? Of(*scene) : nullptr;
}

void TableScene::Add(const TableScene& row) {
    const auto found = std::ranges::find(Rows(), row.scene, &TableScene::scene);
    if (found == Rows().end())
        Rows().push_back(row);
    else
        *found = row;
}

} // namespace table
