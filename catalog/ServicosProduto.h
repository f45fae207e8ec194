#pragma once
// What the shared routines of core ask of the product registers (grade and subgrade records);
// registered once at start-up.
void RegistraServicosProduto();
