/*
 * Builds the world on its host and registers the components before main loads the first scene.
 */
#include "app/launch.h"

#include "characters/components.h"
#include "cutscenes/components.h"
#include "heroine/components.h"
#include "level/components.h"
#include "mechanisms/components.h"
#include "puzzles/components.h"
#include "shell/components.h"

namespace tamsel {

// The world receives the host's address, so m_host must stay declared before m_world: declaration
// order, not this list, makes it the first built and the last destroyed.
Launch::Launch(const Settings& settings, platform::Desktop& desktop, engine::ImageCodec& images,
               engine::AudioDevice* audio)
    : m_host(desktop, settings.folders),
      m_world(settings.assetFolder, settings.folders.data + std::string(kStoreFile), settings.seed,
              {&m_host, audio, &images}) {
    registerShellComponents();
    registerLevelComponents();
    registerHeroineComponents();
    registerMechanismComponents();
    registerCharacterComponents();
    registerCutsceneComponents();
    registerPuzzleComponents();
}

}  // namespace tamsel
