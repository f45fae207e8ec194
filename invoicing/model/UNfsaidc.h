#pragma once
// The header of an outgoing invoice (table NFSAIDC) with its items; the list of headers.
#include "core/session/UFiliais.h"
#include "invoicing/model/UNfsaidi.h"
#include "partners/records/UCliente.h"
#include "partners/records/UVendedor.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

/// Each property is a column of NFSAIDC of the same name; branch, customer and seller are the
/// records whose codes the columns CODEMPRESA, CODCLIENTE and CODVENDEDOR hold, shared with
/// whoever handed them in.
class TNfsaidc
{
    Q_GADGET
    Q_PROPERTY(QString Numnf MEMBER Numnf)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QDateTime Dt_emissao MEMBER Dt_emissao)
    Q_PROPERTY(QString Codoper MEMBER Codoper)
    Q_PROPERTY(double Frete MEMBER Frete)
    Q_PROPERTY(double Seguro MEMBER Seguro)
    Q_PROPERTY(QString Codtranspt MEMBER Codtranspt)
    Q_PROPERTY(QString Tipofrete MEMBER Tipofrete)
    Q_PROPERTY(QString Cancelado MEMBER Cancelado)
    Q_PROPERTY(QString Codprazo MEMBER Codprazo)
    Q_PROPERTY(double Totalnf MEMBER Totalnf)
    Q_PROPERTY(double Totalicm MEMBER Totalicm)
    Q_PROPERTY(double Totalipi MEMBER Totalipi)
    Q_PROPERTY(double Baseicm MEMBER Baseicm)
    Q_PROPERTY(double Totaliss MEMBER Totaliss)
    Q_PROPERTY(double Qtdvolumes MEMBER Qtdvolumes)
    Q_PROPERTY(QString Especie MEMBER Especie)
    Q_PROPERTY(double Pesobruto MEMBER Pesobruto)
    Q_PROPERTY(double Pesoliq MEMBER Pesoliq)
    Q_PROPERTY(double Baseiss MEMBER Baseiss)
    Q_PROPERTY(QString Aliquotasiss MEMBER Aliquotasiss)
    Q_PROPERTY(QString Freteporconta MEMBER Freteporconta)
    Q_PROPERTY(double Basesubstrib MEMBER Basesubstrib)
    Q_PROPERTY(double Totalicmssubstrib MEMBER Totalicmssubstrib)
    Q_PROPERTY(double Outrasdespesas MEMBER Outrasdespesas)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
    Q_PROPERTY(QString Dadosadic MEMBER Dadosadic)
    Q_PROPERTY(double Descontovlr MEMBER Descontovlr)
    Q_PROPERTY(double Descontoperc MEMBER Descontoperc)
    Q_PROPERTY(QString Geralivro MEMBER Geralivro)
    Q_PROPERTY(QString Geralivroipi MEMBER Geralivroipi)
    Q_PROPERTY(QString Nop MEMBER Nop)
    Q_PROPERTY(QString Obslivrofiscal MEMBER Obslivrofiscal)
    Q_PROPERTY(double Baseipi MEMBER Baseipi)
    Q_PROPERTY(double Totalicmlucro MEMBER Totalicmlucro)
    Q_PROPERTY(double Totalavista MEMBER Totalavista)
    Q_PROPERTY(double Totalaprazo MEMBER Totalaprazo)
    Q_PROPERTY(QString Origemnota MEMBER Origemnota)
    Q_PROPERTY(QString Campolivre1 MEMBER Campolivre1)
    Q_PROPERTY(QString Campolivre2 MEMBER Campolivre2)
    Q_PROPERTY(QString Campolivre3 MEMBER Campolivre3)
    Q_PROPERTY(QString Campolivre4 MEMBER Campolivre4)
    Q_PROPERTY(QString Anotacoes MEMBER Anotacoes)
    Q_PROPERTY(double Vlrretpiscofins MEMBER Vlrretpiscofins)
    Q_PROPERTY(double Encforanf MEMBER Encforanf)
    Q_PROPERTY(double Totalicmsopant MEMBER Totalicmsopant)
    Q_PROPERTY(double Irrf MEMBER Irrf)
    Q_PROPERTY(double Aliqirrf MEMBER Aliqirrf)
    Q_PROPERTY(QDateTime Dt_cancelamento MEMBER Dt_cancelamento)
    Q_PROPERTY(double Icmsdispensado MEMBER Icmsdispensado)
    Q_PROPERTY(double Valorissretido MEMBER Valorissretido)
    Q_PROPERTY(QDateTime Datasaida MEMBER Datasaida)
    Q_PROPERTY(QString Horasaida MEMBER Horasaida)
    Q_PROPERTY(QString Nop2 MEMBER Nop2)
    Q_PROPERTY(QString Numordctb MEMBER Numordctb)
    Q_PROPERTY(double Campolivre5 MEMBER Campolivre5)
    Q_PROPERTY(double Campolivre6 MEMBER Campolivre6)
    Q_PROPERTY(double Campolivre7 MEMBER Campolivre7)
    Q_PROPERTY(double Campolivre8 MEMBER Campolivre8)
    Q_PROPERTY(QDateTime Campolivre9 MEMBER Campolivre9)
    Q_PROPERTY(double Icmsreduzido MEMBER Icmsreduzido)
    Q_PROPERTY(QString Numeronfse MEMBER Numeronfse)
    Q_PROPERTY(double Percinssretido MEMBER Percinssretido)
    Q_PROPERTY(double Inssretido MEMBER Inssretido)
    Q_PROPERTY(QString Subserie MEMBER Subserie)
    Q_PROPERTY(double Vlrcredpiscofins MEMBER Vlrcredpiscofins)
    Q_PROPERTY(QString Nftransf MEMBER Nftransf)
    Q_PROPERTY(double Freteautonomo MEMBER Freteautonomo)
    Q_PROPERTY(QString Modelo MEMBER Modelo)
    Q_PROPERTY(QString Pedidocompra MEMBER Pedidocompra)
    Q_PROPERTY(double Valorbaseicm MEMBER Valorbaseicm)
    Q_PROPERTY(double Vlrtotaltributos MEMBER Vlrtotaltributos)
    Q_PROPERTY(QString Horaemissao MEMBER Horaemissao)
    Q_PROPERTY(QString Codigooperador MEMBER Codigooperador)
    Q_PROPERTY(double Vlraproxtribfederal MEMBER Vlraproxtribfederal)
    Q_PROPERTY(double Vlraproxtribestadual MEMBER Vlraproxtribestadual)
    Q_PROPERTY(double Vlraproxtribmunicipal MEMBER Vlraproxtribmunicipal)
    Q_PROPERTY(QString Chaveibpt MEMBER Chaveibpt)
    Q_PROPERTY(double ValorBaseIRRF MEMBER ValorBaseIRRF)
    Q_PROPERTY(double AliquotaCSLL MEMBER AliquotaCSLL)
    Q_PROPERTY(double ValorBaseCSLL MEMBER ValorBaseCSLL)
    Q_PROPERTY(double ValorCSLL MEMBER ValorCSLL)
    Q_PROPERTY(double AliquotaISSRetido MEMBER AliquotaISSRetido)
    Q_PROPERTY(double ValorBaseISSRetido MEMBER ValorBaseISSRetido)
    Q_PROPERTY(double AliquotaPisRetido MEMBER AliquotaPisRetido)
    Q_PROPERTY(double ValorPisRetido MEMBER ValorPisRetido)
    Q_PROPERTY(double AliquotaCofinsRetido MEMBER AliquotaCofinsRetido)
    Q_PROPERTY(double ValorCofinsRetido MEMBER ValorCofinsRetido)
    Q_PROPERTY(double ValorBasePisCofinsRetido MEMBER ValorBasePisCofinsRetido)
    Q_PROPERTY(double TotalBaseICMSReducao MEMBER TotalBaseICMSReducao)
    Q_PROPERTY(double TotalICMSReducao MEMBER TotalICMSReducao)
    Q_PROPERTY(double ValorBaseINSSRetido MEMBER ValorBaseINSSRetido)
    Q_PROPERTY(double TotalICMSUFDest MEMBER TotalICMSUFDest)
    Q_PROPERTY(double TotalICMSUFRemet MEMBER TotalICMSUFRemet)
    Q_PROPERTY(double TotalFCPUFDest MEMBER TotalFCPUFDest)
    Q_PROPERTY(QString Matricula_Cei MEMBER Matricula_Cei)
    Q_PROPERTY(QString Numero_Art MEMBER Numero_Art)
    Q_PROPERTY(QString ResultadoRecalculo MEMBER ResultadoRecalculo)
    Q_PROPERTY(QString MotivoFalhaRecalculo MEMBER MotivoFalhaRecalculo)
    Q_PROPERTY(double AliquotaCreditoISS MEMBER AliquotaCreditoISS)
    Q_PROPERTY(double ValorCreditoISS MEMBER ValorCreditoISS)
    Q_PROPERTY(double VlrDeducaoBaseIss MEMBER VlrDeducaoBaseIss)
    Q_PROPERTY(QString NumNotaRemessaProduto MEMBER NumNotaRemessaProduto)
    Q_PROPERTY(QString SerieNfRemessaProduto MEMBER SerieNfRemessaProduto)
    Q_PROPERTY(QString CodTurno MEMBER CodTurno)
    Q_PROPERTY(int TipoSaldoCredor MEMBER TipoSaldoCredor)
    Q_PROPERTY(QString CodCNAE MEMBER CodCNAE)
    Q_PROPERTY(double VlrTotalRetencoesProdutos MEMBER VlrTotalRetencoesProdutos)
    Q_PROPERTY(QString CodEmpresaDav MEMBER CodEmpresaDav)
    Q_PROPERTY(QString CodPedidoDav MEMBER CodPedidoDav)
    Q_PROPERTY(int FlagMultiSeries MEMBER FlagMultiSeries)
    Q_PROPERTY(double Totalfcp MEMBER Totalfcp)
    Q_PROPERTY(double Totalfcpst MEMBER Totalfcpst)
    Q_PROPERTY(QString Placa MEMBER Placa)
    Q_PROPERTY(double KM MEMBER KM)
    Q_PROPERTY(QString NumNfSubstituida MEMBER NumNfSubstituida)
    Q_PROPERTY(QString SerieNfSubstituida MEMBER SerieNfSubstituida)
    Q_PROPERTY(double Valorrestituicaoicmsst MEMBER Valorrestituicaoicmsst)
    Q_PROPERTY(double PercIVASubstribSaida MEMBER PercIVASubstribSaida)
    Q_PROPERTY(int FlagExcluiICMSPisCofins MEMBER FlagExcluiICMSPisCofins)
    Q_PROPERTY(int IDProcessoReferenciado MEMBER IDProcessoReferenciado)
    Q_PROPERTY(QDateTime Dt_creditamentoicmsop MEMBER Dt_creditamentoicmsop)
    Q_PROPERTY(double AliqFCPComplemento MEMBER AliqFCPComplemento)
    Q_PROPERTY(double AliqFCPSTComplemento MEMBER AliqFCPSTComplemento)
    Q_PROPERTY(QString Notaempenho MEMBER Notaempenho)
    Q_PROPERTY(QString Numeropedido MEMBER Numeropedido)
    Q_PROPERTY(QString Codpedido_Docurec_Kov MEMBER Codpedido_Docurec_Kov)
    Q_PROPERTY(QString Tipopedido_Docurec_Kov MEMBER Tipopedido_Docurec_Kov)
    Q_PROPERTY(QString Numerocontrato MEMBER Numerocontrato)
    Q_PROPERTY(QString NumeroCTEAnulacao MEMBER NumeroCTEAnulacao)
    Q_PROPERTY(QString SerieCTEAnulacao MEMBER SerieCTEAnulacao)
    Q_PROPERTY(double ValorCTEAnulacao MEMBER ValorCTEAnulacao)
    Q_PROPERTY(double AliqIcms MEMBER AliqIcms)
    Q_PROPERTY(double TotalBCMonoRet MEMBER TotalBCMonoRet)
    Q_PROPERTY(double TotalICMSMonoRet MEMBER TotalICMSMonoRet)
    Q_PROPERTY(int Possui_Item_Financeiro MEMBER Possui_Item_Financeiro)
    Q_PROPERTY(QString EmitidaContingTef MEMBER EmitidaContingTef)
    Q_PROPERTY(QString ObsCampo READ ObsCampo WRITE setObsCampo)
    Q_PROPERTY(QString ObsTexto READ ObsTexto WRITE setObsTexto)
public:
    TNfsaidc();

    std::shared_ptr<TFiliais> Filial;
    std::shared_ptr<TCliente> Cliente;
    std::shared_ptr<TVendedor> Vendedor;
    TColNfsaidi Itens;

    QString Numnf;
    QString Serie;
    QString Codpedido;
    QString Tipopedido;
    QDateTime Dt_emissao;
    QString Codoper;
    double Frete = 0.0;
    double Seguro = 0.0;
    QString Codtranspt;
    QString Tipofrete;
    QString Cancelado;
    QString Codprazo;
    double Totalnf = 0.0;
    double Totalicm = 0.0;
    double Totalipi = 0.0;
    double Baseicm = 0.0;
    double Totaliss = 0.0;
    double Qtdvolumes = 0.0;
    QString Especie;
    double Pesobruto = 0.0;
    double Pesoliq = 0.0;
    double Baseiss = 0.0;
    QString Aliquotasiss;
    QString Freteporconta;
    double Basesubstrib = 0.0;
    double Totalicmssubstrib = 0.0;
    double Outrasdespesas = 0.0;
    QString Observacao;
    QString Dadosadic;
    double Descontovlr = 0.0;
    double Descontoperc = 0.0;
    QString Geralivro;
    QString Geralivroipi;
    QString Nop;
    QString Obslivrofiscal;
    double Baseipi = 0.0;
    double Totalicmlucro = 0.0;
    double Totalavista = 0.0;
    double Totalaprazo = 0.0;
    QString Origemnota;
    QString Campolivre1;
    QString Campolivre2;
    QString Campolivre3;
    QString Campolivre4;
    QString Anotacoes;
    double Vlrretpiscofins = 0.0;
    double Encforanf = 0.0;
    double Totalicmsopant = 0.0;
    double Irrf = 0.0;
    double Aliqirrf = 0.0;
    QDateTime Dt_cancelamento;
    double Icmsdispensado = 0.0;
    double Valorissretido = 0.0;
    QDateTime Datasaida;
    QString Horasaida;
    QString Nop2;
    QString Numordctb;
    double Campolivre5 = 0.0;
    double Campolivre6 = 0.0;
    double Campolivre7 = 0.0;
    double Campolivre8 = 0.0;
    QDateTime Campolivre9;
    double Icmsreduzido = 0.0;
    QString Numeronfse;
    double Percinssretido = 0.0;
    double Inssretido = 0.0;
    QString Subserie;
    double Vlrcredpiscofins = 0.0;
    QString Nftransf;
    double Freteautonomo = 0.0;
    QString Modelo;
    QString Pedidocompra;
    double Valorbaseicm = 0.0;
    double Vlrtotaltributos = 0.0;
    QString Horaemissao;
    QString Codigooperador;
    double Vlraproxtribfederal = 0.0;
    double Vlraproxtribestadual = 0.0;
    double Vlraproxtribmunicipal = 0.0;
    QString Chaveibpt;
    double ValorBaseIRRF = 0.0;
    double AliquotaCSLL = 0.0;
    double ValorBaseCSLL = 0.0;
    double ValorCSLL = 0.0;
    double AliquotaISSRetido = 0.0;
    double ValorBaseISSRetido = 0.0;
    double AliquotaPisRetido = 0.0;
    double ValorPisRetido = 0.0;
    double AliquotaCofinsRetido = 0.0;
    double ValorCofinsRetido = 0.0;
    double ValorBasePisCofinsRetido = 0.0;
    double TotalBaseICMSReducao = 0.0;
    double TotalICMSReducao = 0.0;
    double ValorBaseINSSRetido = 0.0;
    double TotalICMSUFDest = 0.0;
    double TotalICMSUFRemet = 0.0;
    double TotalFCPUFDest = 0.0;
    QString Matricula_Cei;
    QString Numero_Art;
    QString ResultadoRecalculo = QStringLiteral("N");
    QString MotivoFalhaRecalculo;
    double AliquotaCreditoISS = 0.0;
    double ValorCreditoISS = 0.0;
    double VlrDeducaoBaseIss = 0.0;
    QString NumNotaRemessaProduto;
    QString SerieNfRemessaProduto;
    QString CodTurno;
    int TipoSaldoCredor = -1;
    QString CodCNAE;
    double VlrTotalRetencoesProdutos = 0.0;
    QString CodEmpresaDav;
    QString CodPedidoDav;
    int FlagMultiSeries = 0;
    double Totalfcp = 0.0;
    double Totalfcpst = 0.0;
    QString Placa;
    double KM = 0.0;
    QString NumNfSubstituida;
    QString SerieNfSubstituida;
    double Valorrestituicaoicmsst = 0.0;
    double PercIVASubstribSaida = 0.0;
    int FlagExcluiICMSPisCofins = 0;
    int IDProcessoReferenciado = 0;
    QDateTime Dt_creditamentoicmsop;
    double AliqFCPComplemento = 0.0;
    double AliqFCPSTComplemento = 0.0;
    QString Notaempenho;
    QString Numeropedido;
    QString Codpedido_Docurec_Kov;
    QString Tipopedido_Docurec_Kov;
    QString Numerocontrato;
    QString NumeroCTEAnulacao;
    QString SerieCTEAnulacao;
    double ValorCTEAnulacao = 0.0;
    double AliqIcms = 0.0;
    double TotalBCMonoRet = 0.0;
    double TotalICMSMonoRet = 0.0;
    int Possui_Item_Financeiro = 0;
    QString EmitidaContingTef = QStringLiteral("N");

    const QString &ObsCampo() const { return m_ObsCampo; }
    /// Keeps the first 20 characters, then trims them.
    void setObsCampo(const QString &pValor) { m_ObsCampo = pValor.left(20).trimmed(); }
    const QString &ObsTexto() const { return m_ObsTexto; }
    /// Keeps the first 60 characters, then trims them.
    void setObsTexto(const QString &pValor) { m_ObsTexto = pValor.left(60).trimmed(); }

    /// The branch code of the header, empty without a branch record.
    QString CodEmpresa() const { return Filial ? Filial->Codempresa : QString(); }

private:
    QString m_ObsCampo;
    QString m_ObsTexto;
};
Q_DECLARE_METATYPE(TNfsaidc)

/// Headers in the order they were added.
class TColNfsaidc : public QList<TNfsaidc>
{
public:
    using QList<TNfsaidc>::QList;
    void PAdiciona(const TNfsaidc &pObjNfsaidc) { append(pObjNfsaidc); }
    /// The header at a 0-based position.
    const TNfsaidc &FRetorna(qsizetype pIndex) const { return at(pIndex); }
};
