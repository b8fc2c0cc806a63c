// The game library is built from every source under game/; this one keeps it
// a valid archive before the subsystems have sources of their own.
namespace Zentavo {
int gameLibraryVersion = 1;
}
