#pragma once
// A band of the staggered commission (table CAD_COMISSAO_ESCALONADA): the commission paid for an
// item sold with a discount percentage inside the band, both bounds included.
#include "parameters/company/UParafat.h"

#include <QList>
#include <QMetaType>

class TComissaoEscalonada
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(int Tipo_Comissao MEMBER Tipo_Comissao)
    Q_PROPERTY(double Percentual_Desconto_Inicial MEMBER Percentual_Desconto_Inicial)
    Q_PROPERTY(double Percentual_Desconto_Final MEMBER Percentual_Desconto_Final)
    Q_PROPERTY(double Percentual_Comissao MEMBER Percentual_Comissao)
public:
    int Id = 0; ///< 0 until saved
    /// The kind of staggering, an ordinal of TParafat::TTipoComissaoEscalonada.
    int Tipo_Comissao = TParafat::tceNaoUtiliza;
    double Percentual_Desconto_Inicial = 0.0;
    double Percentual_Desconto_Final = 0.0;
    double Percentual_Comissao = 0.0;
};
Q_DECLARE_METATYPE(TComissaoEscalonada)

class TColComissaoEscalonada : public QList<TComissaoEscalonada>
{
public:
    void Adiciona(const TComissaoEscalonada &pComissaoEscalonada) { append(pComissaoEscalonada); }
    const TComissaoEscalonada &Retorna(qsizetype pIndex) const { return at(pIndex); }
};
