// Using things: the use key, switches, trigger sectors, trains and actors all come through here.
#pragma once

// Operates a sector according to its lotag; nothing happens to a plain one.
void operatesector(int sectnum);

// The part of operatesector that deals with doors, elevators and floor doors.
void koroperatesector(int sectnum);

// Uses a sprite: picks up a carriable one, or flips an animated switch.
void operatesprite(int index);

// Operates what a switch of this hitag is wired to: the sectors other than triggers, then the inanimate sprites.
void operate_switch_targets(int hitag);

// Operates every inanimate sprite of this hitag.
void operate_tagged_sprites(int hitag);

// The player uses a switch sprite, which may ask for a key card.
void korswitchtrigger(int player, int index);
