#pragma once

namespace quillory {

class Process;

// Gives the process its implementations of the outside SDKs and web services. Throws when the settings are bad.
void InstallProcessServices(Process& process);

}  // namespace quillory
