#pragma once
// The electronic-payment (VFP-e) commands of the fiscal integrator: sending a payment, sending
// the status of a payment, asking the validator's status and sending the fiscal answer of a
// sale; each request written as the integrator's command and each answer read into a reply.
#include "fiscal/integrator/RUDiIntegrador.h"

#include <QString>

#include <memory>

namespace pcnVFPe {

/// The validator key whose sale total travels as text with a decimal comma: the setting
/// TARNOVELISK_CHAVE_VALIDADOR_VFPE of the environment, none when unset.
QString ChaveValidadorValorComVirgula();

class TEnviarPagamento
{
public:
    int Identificador = 0;
    QString ChaveAcessoValidador;
    QString ChaveRequisicao;
    QString Estabelecimento;
    QString SerialPOS;
    QString CNPJ;
    double IcmsBase = 0;
    double ValorTotalVenda = 0;
    bool HabilitarMultiplosPagamentos = false;
    bool HabilitarControleAntiFraude = false;
    QString CodigoMoeda;
    bool EmitirCupomNFCE = false;
    QString OrigemPagamento;

    /// Leaves the switches, the currency and the origin as they are.
    void Clear();
    QString AsXMLString() const;
    /// Reads a command back into the fields; raises EConvertError for an identifier that is no
    /// whole number.
    void SetAsXMLString(const QString &pXml);
};

class TStatusPagamento
{
public:
    int Identificador = 0;
    QString ChaveAcessoValidador;
    QString CodigoAutorizacao;
    QString Bin;
    QString DonoCartao;
    QString DataExpiracao;
    QString InstituicaoFinanceira;
    int Parcelas = 0;
    QString CodigoPagamento;
    double ValorPagamento = 0;
    int IDFila = 0;
    QString Tipo;
    int UltimosQuatroDigitos = 0;

    void Clear() { *this = TStatusPagamento(); }
    QString AsXMLString() const;
};

class TVerificarStatusValidador
{
public:
    int Identificador = 0;
    QString ChaveAcessoValidador;
    int IDFila = 0;
    QString CNPJ;

    void Clear() { *this = TVerificarStatusValidador(); }
    QString AsXMLString() const;
};

class TRespostaFiscal
{
public:
    int Identificador = 0;
    QString ChaveAcessoValidador;
    int IDFila = 0;
    QString ChaveAcesso;
    QString Nsu;
    QString NumerodeAprovacao;
    QString Bandeira;
    QString Adquirente;
    QString CNPJ;
    QString ImpressaoFiscal;
    QString NumeroDocumento;

    void Clear() { *this = TRespostaFiscal(); }
    QString AsXMLString() const;
};

class TRespostaPagamento
{
public:
    TIntegradorResposta IntegradorResposta;
    int IDPagamento = 0;
    QString Mensagem;
    QString StatusPagamento;
    QString XML;
    QString Retorno;

    void Clear();
    /// Stores the answer and reads it.
    void SetXML(const QString &pXml);
};

class TRespostaStatusPagamento
{
public:
    TIntegradorResposta IntegradorResposta;
    QString Retorno;
    QString XML;

    void Clear();
    void SetXML(const QString &pXml);
};

class TRespostaVerificarStatusValidador
{
public:
    TIntegradorResposta IntegradorResposta;
    QString CodigoAutorizacao;
    QString Bin;
    QString DonoCartao;
    QString DataExpiracao;
    QString InstituicaoFinanceira;
    int Parcelas = 0;
    int UltimosQuatroDigitos = 0;
    QString CodigoPagamento;
    double ValorPagamento = 0;
    int IDFila = 0;
    QString Tipo;
    QString XML;
    QString Retorno;

    void Clear();
    void SetXML(const QString &pXml);
};

class TRetornoRespostaFiscal
{
public:
    TIntegradorResposta IntegradorResposta;
    QString IdRespostaFiscal;
    QString XML;

    void Clear();
    void SetXML(const QString &pXml);
};

// The four commands through an integrator: each draws the session number into the request's
// Identificador, exchanges the files and reads the answer. The integrator's errors are raised.
std::unique_ptr<TRespostaPagamento> EnviarPagamento(TRUDiIntegrador &AIntegrador,
                                                    TEnviarPagamento &Pagamento);
std::unique_ptr<TRespostaStatusPagamento> EnviarStatusPagamento(TRUDiIntegrador &AIntegrador,
                                                                TStatusPagamento &StatusPagamento);
std::unique_ptr<TRespostaVerificarStatusValidador>
VerificarStatusValidador(TRUDiIntegrador &AIntegrador,
                         TVerificarStatusValidador &AVerificarStatusValidador);
std::unique_ptr<TRetornoRespostaFiscal> RespostaFiscal(TRUDiIntegrador &AIntegrador,
                                                       TRespostaFiscal &ARespostaFiscal);

} // namespace pcnVFPe
