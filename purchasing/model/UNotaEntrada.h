#pragma once
// The goods-receipt document in memory: the header of a supplier invoice, the records it refers
// to, its freight documents and its items. It reads and writes nothing by itself.
#include "core/session/UFiliais.h"
#include "finance/payments/classCondicaoPagamento.h"
#include "parameters/company/UCdoperc.h"
#include "partners/records/UFornecedor.h"
#include "purchasing/model/UConhecimentoFrete.h"
#include "purchasing/model/UItemEntrada.h"
#include "purchasing/model/UProjetoc.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class TNotaEntrada
{
public:
    std::optional<TFiliais> Filial; ///< none until the receipt is given a branch
    TFornecedor Fornecedor;
    TCdoperc TipoOperacao;
    TProjetoc Projeto;
    TCondicaoPagamento Pagamento;
    TColConhecimentoFrete ColConhecimentosFrete;
    TColItemEntrada Itens;

    QString Documento; ///< the key number: NumNFOriginal, or it followed by a letter A to Z
    QString NumNFOriginal;
    QString NumeroNfse;
    QString Serie;
    QString Modelo;
    QString Especie;
    QString ChaveAcesso;
    QDateTime Data_Emissao;
    QString Hora_Emissao;
    QDateTime Data_Entrada;
    QString CFOP1;
    QString CFOP2;
    QString CFOP3;
    QString CFOP4;
    QString NumOrd;
    QString DocOrigem;
    QString NfSaidaTransferencia;
    QString ContaCaixa;
    QString CentroCusto;
    QString NumeroOC;
    QString ObsFiscal;
    bool NotaImportada = false;
    QString VersaoXMlImp;
    bool ImpostosCalculado = true; ///< false: the taxes were typed as values
    bool Finalizada = false;
    bool NotaDeEnergia = false;
    int Pre_Entrada = 0;
    int Origem_Nota_Pre_Entrada = 0;

    double TotalNf = 0.0;
    double TotalIPI = 0.0;
    double EncargoIPI = 0.0;
    double TotalISS = 0.0;
    double TotalBaseICMS = 0.0;
    double TotalICMS = 0.0;
    double TotalICMSST = 0.0;
    double TotalICMSSTFora = 0.0;
    double TotalICMSSTRepas = 0.0;
    double TotalICMSSTCompl = 0.0;
    double TotalICMSDesonerado = 0.0;
    double TotalICMSIsento = 0.0;
    double TotalICMSOutras = 0.0;
    double TotalIPIIsento = 0.0;
    double TotalIPIOutras = 0.0;
    double TotalPis = 0.0;
    double TotalCofins = 0.0;
    double Frete = 0.0;
    double AliqICMSFrete = 0.0;
    double TotalBaseICMSFrete = 0.0;
    double DescontoVlr = 0.0;
    double DescontoPer = 0.0;
    double DescForaNF = 0.0;
    double Encargos = 0.0;
    double EncargosForaNF = 0.0;
    double EncargosNaoTrib = 0.0;
    double AliqICMSEncargos = 0.0;
    bool DescIncideICMS = false;
    bool DescIncideICMSST = false;
    bool DescIncideICMSSTFora = false;
    bool DescIncideICMSItens = false;
    bool NaoPermiteAprovCredST = false;
    bool AbateCredICMSST = false;
    bool AbateICMSDesonerado = false;
    int FreteIncideICMS = 0;
    int EncargosIncidemICMS = 0;

    // Worked out from the items on each call; the stated totals above are never reconciled.
    double TotalICMSCalculado() const;
    double TotalICMSSTCalculado() const;
    double TotalICMSSTForaCalc() const;
    double TotalBaseICMSStCalc() const;
    double TotalICMSDesoneradoCalc() const;
    double TotalIPICalculado() const;
    double TotalBaseIPICalculado() const;
    double TotalPISCalculado() const;
    double TotalBasePISCalculado() const;
    double TotalCofinsCalculado() const;
    double TotalBaseCofinsCalculado() const;
    /// True as soon as one item took ICMS out of its PIS or COFINS base.
    bool ExcluiuICMSBase() const;
    /// The value of the goods before the invoice discount, from the stated totals.
    double TotalLiquido() const;

    /// The invoice total worked out from the items by the entry tax engine. The engine is a
    /// business object, which this record may not include: it hands its computation in through
    /// DefineCalculoTotalNF. Raises EBase when none was handed in.
    double TotalNFCalculado() const;
    using TCalculoTotalNF = std::function<double(const TNotaEntrada &)>;
    /// Sets the computation for every document; returns the one it replaces.
    static TCalculoTotalNF DefineCalculoTotalNF(TCalculoTotalNF pCalculo);

    /// The stored form of a CFOP pair (columns NOP and NOP2): "a/b", or "a" when b is empty.
    static QString MontaNop(const QString &pCfopA, const QString &pCfopB);
    /// The pair back from its stored form: the digits of characters 1-4 and 6-9.
    static void LeNop(const QString &pNop, QString &pCfopA, QString &pCfopB);
};
