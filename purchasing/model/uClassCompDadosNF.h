#pragma once
// The fiscal data of a utility invoice that goods invoices lack (table NFENTRCCOMPL):
// consumption class, connection type, voltage group, subscriber type and ICMS rate.
#include <QString>

class TCompDadosNF
{
public:
    QString CODEMPRESA;
    QString CODFORNEC;
    QString NUMERONF;
    QString PRODMAT; ///< "P" goods-receipt entry (NFENTRC), "M" materials entry (NFENTRCMAT)
    double ALIQICMS = 0.0;
    QString CLASSECONSUMO;
    QString TIPOLIGACAO;
    QString GRUPOTENSAO;
    QString TIPOASSINANTE;
};

/// The key of a row.
struct TChaveComplDadosNF
{
    QString CodEmpresa;
    QString CodFor;
    QString NumNF;
    QString PRODMAT;
};

/// The invoice the screen asks about.
struct TChaveNotaEntrada
{
    QString NumNF;
    QString CodEmpresa;
    QString CodFor;
};

enum class TTipoTela { tpEntradaMateriras, tpEntradaoProdutos };
