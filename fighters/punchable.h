#pragma once
// The four fighter kinds a punch box can hit, in the order it looks for them on a body.
// Their minigames' fighters carry this beside their component base.
namespace tenfold {

class Punchable {
public:
    enum class Kind { BombGameEnemy, BombGameCharacter, HideAndSeekGameEnemy, HideAndSeekCharacter };
    virtual ~Punchable() = default;
    virtual Kind punchableKind() const = 0;
    // The fighter's own reaction to a punch (a stun).
    virtual void BePunched() = 0;
};

} // namespace tenfold
