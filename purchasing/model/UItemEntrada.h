#pragma once
// An item of a goods receipt and the list of a receipt's items.
#include "catalog/products/ULotes.h"
#include "catalog/products/UProduto.h"
#include "purchasing/model/UGradeItem.h"
#include "purchasing/model/USerieItem.h"
#include "tax/engine/UImposto.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

class TItemEntrada
{
    Q_GADGET
    Q_PROPERTY(int ItemIndex MEMBER ItemIndex)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(QString Unidade MEMBER Unidade)
    Q_PROPERTY(double PrecoUnit MEMBER PrecoUnit)
    Q_PROPERTY(double DescValor MEMBER DescValor)
    Q_PROPERTY(double DescPerc MEMBER DescPerc)
    Q_PROPERTY(double PrecoCusto MEMBER PrecoCusto)
    Q_PROPERTY(double FatorConversao MEMBER FatorConversao)
    Q_PROPERTY(QString MultiplicaDivide MEMBER MultiplicaDivide)
    Q_PROPERTY(double QtdConversao MEMBER QtdConversao)
    Q_PROPERTY(double PrecoConversao MEMBER PrecoConversao)
    Q_PROPERTY(double DescConversao MEMBER DescConversao)
    Q_PROPERTY(QString UnidConversao MEMBER UnidConversao)
    Q_PROPERTY(QString TipoFiscal MEMBER TipoFiscal)
    Q_PROPERTY(double DescRateado MEMBER DescRateado)
    Q_PROPERTY(double FreteRateado MEMBER FreteRateado)
    Q_PROPERTY(double EncargosRateado MEMBER EncargosRateado)
    Q_PROPERTY(double EncIPIRateado MEMBER EncIPIRateado)
    Q_PROPERTY(bool SubsTributaria MEMBER SubsTributaria)
    Q_PROPERTY(bool SubsTribFora MEMBER SubsTribFora)
    Q_PROPERTY(double AcrescimoCusto MEMBER AcrescimoCusto)
    Q_PROPERTY(int Id_Item MEMBER Id_Item)
    Q_PROPERTY(int SequenciaDigitacao MEMBER SequenciaDigitacao)
    Q_PROPERTY(double Quantidade_Adicional MEMBER Quantidade_Adicional)
    Q_PROPERTY(int Id_PerfilImposto_Tributacao MEMBER Id_PerfilImposto_Tributacao)
    Q_PROPERTY(bool TributacaoAtualizada MEMBER TributacaoAtualizada)
    Q_PROPERTY(double TotalBruto READ TotalBruto)
    Q_PROPERTY(double TotalLiquido READ TotalLiquido)
    Q_PROPERTY(double TotalImpostos READ TotalImpostos)
public:
    int ItemIndex = 0;
    /// An item loaded from a stored item record shares that record's product.
    std::shared_ptr<TProduto> Produto = std::make_shared<TProduto>();
    double Quantidade = 0.0;
    QString Unidade;
    double PrecoUnit = 0.0;
    double DescValor = 0.0;
    double DescPerc = 0.0;
    double PrecoCusto = 0.0;
    double FatorConversao = 0.0;
    QString MultiplicaDivide;
    double QtdConversao = 0.0;
    double PrecoConversao = 0.0;
    double DescConversao = 0.0;
    QString UnidConversao;
    QString TipoFiscal;
    double DescRateado = 0.0;
    double FreteRateado = 0.0;
    double EncargosRateado = 0.0;
    double EncIPIRateado = 0.0;
    bool SubsTributaria = false;
    bool SubsTribFora = false;
    double AcrescimoCusto = 0.0;
    TImposto Impostos;
    TGradeItem Grade;
    TColSerieItem Series;
    TColLotes Lotes;
    int Id_Item = 0;
    int SequenciaDigitacao = 0;
    double Quantidade_Adicional = 0.0;
    int Id_PerfilImposto_Tributacao = 0;
    bool TributacaoAtualizada = false;

    double TotalBruto() const { return Quantidade * PrecoUnit; }
    double TotalLiquido() const { return Quantidade * (PrecoUnit - DescValor); }
    /// The item's cost with taxes; ICMS-ST stays out under direct billing of vehicles.
    double TotalImpostos() const;
};
Q_DECLARE_METATYPE(TItemEntrada)

class TColItemEntrada : public QList<TItemEntrada>
{
public:
    using QList<TItemEntrada>::QList;
    /// Appends the item, which takes its position as ItemIndex.
    bool Adiciona(const TItemEntrada &pItem);
    const TItemEntrada &Retorna(qsizetype Index) const { return at(Index); }
    TItemEntrada &Retorna(qsizetype Index) { return (*this)[Index]; }
    /// The first item of the product; an empty grade or an identifier 0 matches any.
    TItemEntrada *Retorna(const QString &pCodProd, const QString &pCodGrade, int pId_Item);
    /// Takes out the item of this list that pItem is, when it is one, and renumbers the rest.
    void Remove(const TItemEntrada &pItem);
    double TotalLiquido() const;
};
