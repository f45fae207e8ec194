#pragma once
// What the shared routines of core ask of the tax configuration (CST IPI codes and CST/CFOP
// links); registered once at start-up.
void RegistraServicosTributarios();
