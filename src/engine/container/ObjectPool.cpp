/*
 * Lends out copies of a template and makes another when none is free. _copies holds every copy and
 * _free those not lent out, so their difference is the number in use. Fill must run first, as Grow
 * needs the group it finds.
 */
#include "engine/container/ObjectPool.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "engine/scene/Scene.h"

namespace engine {

void ObjectPoolBase::Fill(Container& container) {
    container.ListOf<ObjectPoolBase>().push_back(this);
    Scene& scene = container.Resolve<Scene>();
    _group = scene.Root().Find(_options.GroupName);
    if (!_group)
        _group = &scene.CreateObject(_options.GroupName);
    Reserve(_options.InitialCount);
}

void ObjectPoolBase::Reserve(int count) {
    // Raising the target too keeps reserved copies from counting as growth: after Reserve(8) on a
    // pool filled with 5, HasGrown stays false until a ninth copy.
    _options.InitialCount = std::max(_options.InitialCount, count);
    while (TotalCount() < _options.InitialCount)
        Grow();
}

Component& ObjectPoolBase::TakeCopy() {
    if (_free.empty())
        Grow();
    Component& copy = *_free.back();
    _free.pop_back();
    _peakSpawnedCount = std::max(_peakSpawnedCount, SpawnedCount());
    return copy;
}

void ObjectPoolBase::ReturnCopy(Component& copy) {
    // A second entry in _free would let two callers take the same copy.
    if (std::ranges::count(_free, &copy) > 0)
        return;
    _free.push_back(&copy);
    copy.Object().SetActive(false);
    if (copy.Object().Parent() != _group)
        copy.Object().SetParent(_group, false);
}

void ObjectPoolBase::Grow() {
    const std::string name = fmt::format("{}#{}", _options.GroupName, TotalCount());
    SceneObject& object = _group->GetEngine().Scene().Instantiate(_options.Source, name, _group, false);
    _copies.push_back(&SetUp(object));
    _free.push_back(_copies.back());
}

} // namespace engine
