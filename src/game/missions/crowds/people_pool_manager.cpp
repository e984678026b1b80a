/*
 * Makes a stock of inactive people at the start, then lends them out from the front of a queue and
 * takes them back at its end. Each person held is in either peoplePool or activePeople, and
 * GetFromPool() and ReturnToPool() move them between the two.
 */
#include "game/missions/crowds/people_pool_manager.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"

namespace busline {

void PeoplePoolManager::OnStart() {
    if (personPrefabs.empty()) return Log::Error("PeoplePoolManager: No person templates assigned!");
    for (int i = 0; i < poolSize; ++i) CreatePooledPerson();
}

// Picks from personPrefabs, so callers must first make sure that it is not empty.
void PeoplePoolManager::CreatePooledPerson() {
    SceneObject& person = Instantiate(Random().Pick(personPrefabs), &Owner());
    person.SetActive(false);
    DisableHeavyComponents(person);
    peoplePool.push_back(person);
}

void PeoplePoolManager::DisableHeavyComponents(SceneObject& person) {
    if (auto* body = person.Get<RigidBody>()) body->SetKinematic(true);
    if (auto* animator = person.Get<Animator>()) animator->culling = Animator::Culling::OnlyWhileVisible;
}

SceneObject* PeoplePoolManager::GetFromPool(Vec3 position, Quat rotation) {
    if (personPrefabs.empty()) {
        Log::Error("Cannot get from pool: personPrefabs array is empty!");
        return nullptr;
    }
    // People can be destroyed while the lists still refer to them; their null entries must go
    // before front() is taken.
    std::erase(peoplePool, nullptr);
    std::erase(activePeople, nullptr);
    if (peoplePool.empty()) CreatePooledPerson();
    SceneObject* person = peoplePool.front();
    peoplePool.pop_front();
    // The pose is set before activation because code run on enabling may depend on it: Stroller
    // looks for the spawn point at its own position.
    person->SetPose({position, rotation});
    person->SetActive(true);
    activePeople.push_back(person);
    return person;
}

void PeoplePoolManager::ReturnToPool(SceneObject* person) {
    // Someone who has walked back into the pool is returned once more with their group.
    if (!person || std::ranges::count(peoplePool, person, &Ref<SceneObject>::Get) > 0) return;
    std::erase(activePeople, person);
    person->SetActive(false);
    // A person may have been moved under another object meanwhile. PedestrianWalker finds its pool
    // through the parent, so the link is restored here.
    if (person->Parent() != &Owner()) person->SetParent(&Owner());
    peoplePool.push_back(person);
}

int PeoplePoolManager::GetActiveCount() const {
    return static_cast<int>(std::ranges::count_if(activePeople, &Ref<SceneObject>::Get));
}

}  // namespace busline
