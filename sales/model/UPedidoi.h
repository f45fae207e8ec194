#pragma once
// One item of a sales document (table PEDIDOI), whatever the kind of document, and the item list
// a document holds.
#include "catalog/products/UProduto.h"
#include "core/session/UFiliais.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

/// A plain carrier. The product, the grouping product and the earlier branch are shared: an item
/// made from another item takes the same objects, and each lives while someone holds it. A read
/// whose product code names no product leaves Produto null.
class TPedidoi
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QString CodCliente MEMBER CodCliente)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(QString CSTIpi MEMBER CSTIpi)
    Q_PROPERTY(QString CodEnqIPI MEMBER CodEnqIPI)
    Q_PROPERTY(double Aliqipi MEMBER Aliqipi)
    Q_PROPERTY(double Aliqicm MEMBER Aliqicm)
    Q_PROPERTY(double Aliqiss MEMBER Aliqiss)
    Q_PROPERTY(double Baseicm MEMBER Baseicm)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(double Precounit MEMBER Precounit)
    Q_PROPERTY(double Descontovlr MEMBER Descontovlr)
    Q_PROPERTY(QString Codtribut MEMBER Codtribut)
    Q_PROPERTY(QString Unidadesaida MEMBER Unidadesaida)
    Q_PROPERTY(double Qtdeunidpadrao MEMBER Qtdeunidpadrao)
    Q_PROPERTY(double Numpecas MEMBER Numpecas)
    Q_PROPERTY(double Comprimento MEMBER Comprimento)
    Q_PROPERTY(double Espessura MEMBER Espessura)
    Q_PROPERTY(double Largura MEMBER Largura)
    Q_PROPERTY(QString Mensagemtrib MEMBER Mensagemtrib)
    Q_PROPERTY(double Precotabela MEMBER Precotabela)
    Q_PROPERTY(QString Cfop MEMBER Cfop)
    Q_PROPERTY(double Totalitem MEMBER Totalitem)
    Q_PROPERTY(double Totalrateado MEMBER Totalrateado)
    Q_PROPERTY(QString Tipopreco MEMBER Tipopreco)
    Q_PROPERTY(QString Codtvenda MEMBER Codtvenda)
    Q_PROPERTY(double Volume MEMBER Volume)
    Q_PROPERTY(double Peso MEMBER Peso)
    Q_PROPERTY(QString Numserie MEMBER Numserie)
    Q_PROPERTY(QString Fone MEMBER Fone)
    Q_PROPERTY(QString Contrato MEMBER Contrato)
    Q_PROPERTY(QString Numnf MEMBER Numnf)
    Q_PROPERTY(int Operacao MEMBER Operacao)
    Q_PROPERTY(double Comissaoperc MEMBER Comissaoperc)
    Q_PROPERTY(QString Descremanuf MEMBER Descremanuf)
    Q_PROPERTY(QString Autrefidelizacao MEMBER Autrefidelizacao)
    Q_PROPERTY(double Qtauxrecporcfop MEMBER Qtauxrecporcfop)
    Q_PROPERTY(QString Tabela MEMBER Tabela)
    Q_PROPERTY(int Codpromo MEMBER Codpromo)
    Q_PROPERTY(QString Flagintegracao MEMBER Flagintegracao)
    Q_PROPERTY(double Vlricmsst MEMBER Vlricmsst)
    Q_PROPERTY(double Aliqicmsst MEMBER Aliqicmsst)
    Q_PROPERTY(double Vlrbaseicmsst MEMBER Vlrbaseicmsst)
    Q_PROPERTY(QString Codcsosn MEMBER Codcsosn)
    Q_PROPERTY(QString Cancelado MEMBER Cancelado)
    Q_PROPERTY(int Sequencia MEMBER Sequencia)
    Q_PROPERTY(QString Cstpis MEMBER Cstpis)
    Q_PROPERTY(double Aliqpis MEMBER Aliqpis)
    Q_PROPERTY(QString Cstcofins MEMBER Cstcofins)
    Q_PROPERTY(double Aliqcofins MEMBER Aliqcofins)
    Q_PROPERTY(int Pis_st MEMBER Pis_st)
    Q_PROPERTY(int Cofins_st MEMBER Cofins_st)
    Q_PROPERTY(QString Codcfps MEMBER Codcfps)
    Q_PROPERTY(double Linhapedidocompra MEMBER Linhapedidocompra)
    Q_PROPERTY(QString Codpedidoant MEMBER Codpedidoant)
    Q_PROPERTY(QString Claroteste MEMBER Claroteste)
    Q_PROPERTY(int Item MEMBER Item)
    Q_PROPERTY(QDateTime Datainclusao MEMBER Datainclusao)
    Q_PROPERTY(double Acrescimovlr MEMBER Acrescimovlr)
    Q_PROPERTY(int Id_item MEMBER Id_item)
    Q_PROPERTY(int IdSeqKit MEMBER IdSeqKit)
    Q_PROPERTY(QString GarantiaConfirmada MEMBER GarantiaConfirmada)
    Q_PROPERTY(double BaseDest MEMBER BaseDest)
    Q_PROPERTY(double AliqFCPUfDest MEMBER AliqFCPUfDest)
    Q_PROPERTY(double AliqIcmsUfDest MEMBER AliqIcmsUfDest)
    Q_PROPERTY(double AliqIcmsInter MEMBER AliqIcmsInter)
    Q_PROPERTY(double AliqIcmsOpInterestadual MEMBER AliqIcmsOpInterestadual)
    Q_PROPERTY(double VlrFCPUfDest MEMBER VlrFCPUfDest)
    Q_PROPERTY(double VlrIcmsUfDest MEMBER VlrIcmsUfDest)
    Q_PROPERTY(double VlrIcmsUfOrig MEMBER VlrIcmsUfOrig)
    Q_PROPERTY(QString DescricaoLivre MEMBER DescricaoLivre)
    Q_PROPERTY(QString Codcidadeservprest MEMBER Codcidadeservprest)
    Q_PROPERTY(QString DescricaoTinta MEMBER DescricaoTinta)
    Q_PROPERTY(double QuantidadeTinta MEMBER QuantidadeTinta)
    Q_PROPERTY(int Icmsdesonerado MEMBER Icmsdesonerado)
    Q_PROPERTY(int MotivoDesoneracao MEMBER MotivoDesoneracao)
    Q_PROPERTY(double PesoTotal MEMBER PesoTotal)
    Q_PROPERTY(int UsaICMSSTDifal MEMBER UsaICMSSTDifal)
    Q_PROPERTY(int BloquearAlteracaoItemNF MEMBER BloquearAlteracaoItemNF)
    Q_PROPERTY(int Id_PerfilImposto_Tributacao MEMBER Id_PerfilImposto_Tributacao)
    Q_PROPERTY(QString IdTroca MEMBER IdTroca)
    Q_PROPERTY(double AliqFCPST MEMBER AliqFCPST)
    Q_PROPERTY(double ValorFCPST MEMBER ValorFCPST)
    Q_PROPERTY(double BaseFCPST MEMBER BaseFCPST)
    Q_PROPERTY(double AliqFCP MEMBER AliqFCP)
    Q_PROPERTY(double ValorFCP MEMBER ValorFCP)
    Q_PROPERTY(double BaseFCP MEMBER BaseFCP)
    Q_PROPERTY(double PercIVASubstribsaida MEMBER PercIVASubstribsaida)
    Q_PROPERTY(double Descontopercentual MEMBER Descontopercentual)
    Q_PROPERTY(bool ItemOrcAntigo MEMBER ItemOrcAntigo)
    Q_PROPERTY(double PrecoEspecial MEMBER PrecoEspecial)
    Q_PROPERTY(QString LegendaPrecoUtilizado MEMBER LegendaPrecoUtilizado)
    Q_PROPERTY(int LibProdComSenhaAlcada MEMBER LibProdComSenhaAlcada)
    Q_PROPERTY(double ValorIPI MEMBER ValorIPI)
    Q_PROPERTY(int DescontoTipoVenda MEMBER DescontoTipoVenda)
    Q_PROPERTY(int AcrescimoTipoVenda MEMBER AcrescimoTipoVenda)
    Q_PROPERTY(bool ImportadoComReserva MEMBER ImportadoComReserva)
    Q_PROPERTY(double PercDiferim MEMBER PercDiferim)
    Q_PROPERTY(double ValorICMSDiferim MEMBER ValorICMSDiferim)
    Q_PROPERTY(double Quantidade_Adicional MEMBER Quantidade_Adicional)
    Q_PROPERTY(int ID_ItemOrigImportacao MEMBER ID_ItemOrigImportacao)
    Q_PROPERTY(double DescontoManga MEMBER DescontoManga)
    Q_PROPERTY(bool TributacaoAtualizada MEMBER TributacaoAtualizada)
    Q_PROPERTY(double BasePercICMSST MEMBER BasePercICMSST)
public:
    QString CodEmpresa;
    QString Tipopedido;
    QString Codpedido;
    QString CodCliente;
    std::shared_ptr<TProduto> Produto = std::make_shared<TProduto>();
    QString Codgrade;
    QString CSTIpi;
    QString CodEnqIPI;
    double Aliqipi = 0.0;
    double Aliqicm = 0.0;
    double Aliqiss = 0.0;
    double Baseicm = 0.0;
    double Quantidade = 0.0;
    double Precounit = 0.0;
    double Descontovlr = 0.0;
    QString Codtribut;
    QString Unidadesaida;
    double Qtdeunidpadrao = 0.0;
    double Numpecas = 0.0;
    double Comprimento = 0.0;
    double Espessura = 0.0;
    double Largura = 0.0;
    QString Mensagemtrib;
    double Precotabela = 0.0;
    QString Cfop;
    double Totalitem = 0.0;
    double Totalrateado = 0.0;
    std::shared_ptr<TProduto> Produtoagrupado = std::make_shared<TProduto>();
    QString Tipopreco;
    QString Codtvenda;
    double Volume = 0.0;
    double Peso = 0.0;
    QString Numserie;
    QString Fone;
    QString Contrato;
    QString Numnf;
    int Operacao = 0;
    double Comissaoperc = 0.0;
    QString Descremanuf;
    QString Autrefidelizacao;
    double Qtauxrecporcfop = 0.0;
    QString Tabela;
    int Codpromo = 0;
    QString Flagintegracao;
    double Vlricmsst = 0.0;
    double Aliqicmsst = 0.0;
    double Vlrbaseicmsst = 0.0;
    QString Codcsosn;
    QString Cancelado = QStringLiteral("N");
    std::shared_ptr<TFiliais> Filialpedidoant = std::make_shared<TFiliais>();
    int Sequencia = 0;
    QString Cstpis;
    double Aliqpis = 0.0;
    QString Cstcofins;
    double Aliqcofins = 0.0;
    int Pis_st = 0;
    int Cofins_st = 0;
    QString Codcfps;
    double Linhapedidocompra = 0.0;
    QString Codpedidoant;
    QString Claroteste;
    int Item = 0;
    QDateTime Datainclusao;
    double Acrescimovlr = 0.0;
    int Id_item = 0;
    int IdSeqKit = 0;
    QString GarantiaConfirmada;
    double BaseDest = 0.0;
    double AliqFCPUfDest = 0.0;
    double AliqIcmsUfDest = 0.0;
    double AliqIcmsInter = 0.0;
    double AliqIcmsOpInterestadual = 0.0;
    double VlrFCPUfDest = 0.0;
    double VlrIcmsUfDest = 0.0;
    double VlrIcmsUfOrig = 0.0;
    QString DescricaoLivre;
    QString Codcidadeservprest;
    QString DescricaoTinta;
    double QuantidadeTinta = 0.0;
    int Icmsdesonerado = 0;
    int MotivoDesoneracao = 0;
    double PesoTotal = 0.0;
    int UsaICMSSTDifal = 0;
    int BloquearAlteracaoItemNF = 0;
    int Id_PerfilImposto_Tributacao = 0;
    QString IdTroca;
    double AliqFCPST = 0.0;
    double ValorFCPST = 0.0;
    double BaseFCPST = 0.0;
    double AliqFCP = 0.0;
    double ValorFCP = 0.0;
    double BaseFCP = 0.0;
    double PercIVASubstribsaida = 0.0;
    double Descontopercentual = 0.0;
    bool ItemOrcAntigo = false;
    double PrecoEspecial = 0.0;
    QString LegendaPrecoUtilizado;
    int LibProdComSenhaAlcada = 0;
    double ValorIPI = 0.0;
    int DescontoTipoVenda = 0;
    int AcrescimoTipoVenda = 0;
    bool ImportadoComReserva = false;
    double PercDiferim = 0.0;
    double ValorICMSDiferim = 0.0;
    double Quantidade_Adicional = 0.0;
    int ID_ItemOrigImportacao = 0;
    double DescontoManga = 0.0;
    bool TributacaoAtualizada = false;
    double BasePercICMSST = 0.0;
};
Q_DECLARE_METATYPE(TPedidoi)

/// The items of one document, in their order; the list holds the items themselves.
class TColPedidoi : public QList<TPedidoi>
{
public:
    /// None for an empty list; a position outside a non-empty list raises the index error.
    TPedidoi *FRetorna(qsizetype pIndex);
    /// The last item of that product (exact code), of that grade unless pCodGrade is "0000", and
    /// of that item number unless pId_Item is below 1; none when no item matches.
    TPedidoi *FRetorna(const QString &pCodProd, const QString &pCodGrade, int pId_Item);
    const TPedidoi *FRetorna(qsizetype pIndex) const
    {
        return const_cast<TColPedidoi *>(this)->FRetorna(pIndex);
    }
    const TPedidoi *FRetorna(const QString &pCodProd, const QString &pCodGrade,
                             int pId_Item) const
    {
        return const_cast<TColPedidoi *>(this)->FRetorna(pCodProd, pCodGrade, pId_Item);
    }
    void PAdiciona(const TPedidoi &pObjPedidoi) { append(pObjPedidoi); }
};
