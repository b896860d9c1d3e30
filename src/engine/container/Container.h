#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/TypeInfo.h"
#include "engine/container/Injected.h"
#include "engine/container/Lifecycle.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes, owns and hands out the services of one scene, found by type alone. It makes a class by handing each
/// parameter of its constructor, all references, the service of that type. A type that is not bound, or a circle of
/// constructors, throws `std::logic_error`. The engine's own systems and `Lifecycle` are always bound.
class Container final {
public:
    Container();
    /// Destroys the services in the reverse of the order in which they were made.
    ~Container();

    /// One instance, made at start-up and listed under every role that its class has.
    template <class T>
    void BindSingle() {
        BindSingle<T>([](Container& container) { return container.Make<T>(); });
    }

    /// The same, made by a function `std::unique_ptr<T>(Container&)`. When the class has a `Fill(Container&)`, as pools
    /// do, that is called once the instance can be found.
    template <class T, class Factory>
    void BindSingle(Factory factory) {
        Add<T>(Kind::Single, [factory](Container& container) { return std::shared_ptr<T>(factory(container)); });
    }

    /// Like a single, for an object that exists already. A component is constructed when its turn comes.
    template <class T>
    void BindInstance(T& instance) {
        Add<T>(Kind::Single, [&instance](Container&) { return std::shared_ptr<T>(std::shared_ptr<T>(), &instance); });
    }

    /// One instance, made when it is first asked for, and in no list.
    template <class T, class Implementation = T>
    void BindCached() {
        Add<T>(Kind::Cached, [](Container& container) { return std::shared_ptr<T>(container.Make<Implementation>()); });
    }

    /// A new instance for everyone who asks, and in no list.
    template <class T>
    void BindTransient() {
        Add<T>(Kind::Transient, [](Container& container) { return std::shared_ptr<T>(container.Make<T>()); });
    }

    /// An object that the container neither makes nor lists.
    template <class T>
    void BindAsIs(T& instance) {
        Add({.Type = TypeOf<T>(),
             .Lifetime = Kind::Cached,
             .Instance = const_cast<std::remove_const_t<T>*>(&instance)});
    }

    /// The same for a value, such as settings, that the container keeps.
    template <class T>
    T& BindValue(T value) {
        const auto owned = std::make_shared<T>(std::move(value));
        _owned.push_back(owned);
        BindAsIs(*owned);
        return *owned;
    }

    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Resolve(TypeOf<T>()));
    }

    template <class T>
    bool IsBound() const {
        return _byType.contains(TypeOf<T>());
    }

    /// Fills a component's services, in this order. One whose own constructor is what led here is filled when that
    /// constructor returns, so it cannot be used within `Construct`.
    template <class... Services>
    void Inject(Injected<Services>&... fields) {
        (Inject(TypeOf<Services>(), fields._service), ...);
    }

    /// Makes an object that is not bound, with the services its constructor takes.
    template <class T, class... Parameters>
    std::unique_ptr<T> Make() {
        if constexpr (std::is_constructible_v<T, Parameters...>) {
            // Braces fix the order in which the parameters are made: from left to right.
            return std::unique_ptr<T>(new T{Parameters{*this}...});
        } else {
            static_assert(sizeof...(Parameters) < MaxParameters, "the constructor must be public and take references");
            if constexpr (sizeof...(Parameters) < MaxParameters)
                return Make<T, Parameters..., AnyService<T>>();
        }
    }

    /// The one list of objects of a type, in which objects enter themselves for someone else to collect.
    template <class T>
    std::vector<T*>& ListOf() {
        return IsBound<std::vector<T*>>() ? Resolve<std::vector<T*>>() : BindValue(std::vector<T*>());
    }

    /// Makes every single in passes, each in binding order: those that initialize; of the rest those that dispose;
    /// then those with a frame tick, a physics-step tick, an after-frame tick; then all others.
    void CreateSingles();
    engine::Lifecycle& Lifecycle() { return _lifecycle; }

private:
    static constexpr std::size_t MaxParameters = 48;
    enum class Kind { Single, Cached, Transient };

    /// Stands for any parameter but that of a copy constructor.
    template <class Consumer>
    struct AnyService {
        Container& Source;

        template <class T, class = std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, Consumer>>>
        operator T&() const {
            return Source.Resolve<T>();
        }
    };

    struct Binding {
        TypeId Type;
        Kind Lifetime;
        void* Instance = nullptr;
        std::function<std::shared_ptr<void>(Container&)> Create;
        Roles (*TakeUp)(void* instance, Container&) = nullptr;
        int Pass = 0;
        int Index = 0;
        bool IsBeingMade = false;
        std::vector<void**> Waiting;
    };

    template <class Role, class T>
    static Role* As([[maybe_unused]] T* instance) {
        if constexpr (std::is_base_of_v<Role, T>)
            return instance;
        else
            return nullptr;
    }

    template <class T>
    static Roles TakeUp(void* address, Container& container) {
        T* instance = static_cast<T*>(address);
        if constexpr (std::is_base_of_v<Component, T>)
            instance->EnsureConstructed(container);
        if constexpr (requires { instance->Fill(container); })
            instance->Fill(container);
        return {As<Initializable>(instance), As<Disposable>(instance), As<Tickable>(instance),
                As<FixedTickable>(instance), As<LateTickable>(instance)};
    }

    template <class T, class... PassRoles>
    static constexpr int FirstRoleOf() {
        int pass = 0;
        static_cast<void>((... || (std::is_base_of_v<PassRoles, T> || !++pass)));
        return pass;
    }

    template <class T, class Factory>
    void Add(Kind lifetime, Factory create) {
        constexpr int pass = FirstRoleOf<T, Initializable, Disposable, Tickable, FixedTickable, LateTickable>();
        Add({.Type = TypeOf<T>(), .Lifetime = lifetime, .Create = create, .TakeUp = &TakeUp<T>, .Pass = pass});
    }

    void Add(Binding binding);
    Binding& Find(TypeId type);
    void* Resolve(TypeId type);
    void Inject(TypeId type, void*& field);

    std::deque<Binding> _bindings;
    std::unordered_map<TypeId, Binding*> _byType;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<std::string_view> _chain; ///< The types being made right now, outermost first.
    engine::Lifecycle _lifecycle;
};

} // namespace engine
