/*
 * Turns each disease type into a view class of its own, through one template that takes the type
 * as its argument. The classes add nothing themselves, so they differ only in their type value and
 * in the pool type nested in the template.
 */
#pragma once

#include "world/diseases/DiseaseView.h"

namespace game {

/// Gives a kind of disease its type and a pool of its own. How it looks and moves is in its template.
template <DiseaseType Kind>
class DiseaseKindView : public DiseaseView {
public:
    // A struct rather than an alias: an alias would name the same `ViewPool<DiseaseView>` for
    // every kind, while this gives each kind a distinct pool type.
    struct Pool final : ViewPool<DiseaseView> {
        using ViewPool::ViewPool;
    };

    DiseaseType Type() const final { return Kind; }
};

class DiseaseFluView final : public DiseaseKindView<DiseaseType::Flu> {};
class DiseaseLungCancerView final : public DiseaseKindView<DiseaseType::Lung_Cancer> {};
class DiseaseHIVView final : public DiseaseKindView<DiseaseType::HIV> {};
class DiseaseCariesView final : public DiseaseKindView<DiseaseType::Caries> {};
class DiseaseUlcerView final : public DiseaseKindView<DiseaseType::Ulcer> {};
class DiseaseDiabetesView final : public DiseaseKindView<DiseaseType::Diabetes> {};
class DiseaseHepatitiesAView final : public DiseaseKindView<DiseaseType::Hepatities_A> {};
class DiseaseHepatitiesBView final : public DiseaseKindView<DiseaseType::Hepatities_B> {};
class DiseaseStrokeView final : public DiseaseKindView<DiseaseType::Stroke> {};
class DiseasePneumoniaView final : public DiseaseKindView<DiseaseType::Pneumonia> {};
class DiseaseTuberculosisView final : public DiseaseKindView<DiseaseType::Tuberculosis> {};
class DiseaseCirrhosisView final : public DiseaseKindView<DiseaseType::Cirrhosis> {};

} // namespace game
