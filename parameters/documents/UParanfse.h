#pragma once
// The NFS-e parameters of one branch (table PARANFSE).

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParanfse
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Portalfiscal MEMBER Portalfiscal)
    Q_PROPERTY(QByteArray Logotipo MEMBER Logotipo)
    Q_PROPERTY(QString Diretoriotemp MEMBER Diretoriotemp)
    Q_PROPERTY(QString Arquivocertificacao MEMBER Arquivocertificacao)
    Q_PROPERTY(QString Exibirjanelacertificado MEMBER Exibirjanelacertificado)
    Q_PROPERTY(QString Tipoambiente MEMBER Tipoambiente)
    Q_PROPERTY(QString Urlwshomologacao MEMBER Urlwshomologacao)
    Q_PROPERTY(QString Urlwsproducao MEMBER Urlwsproducao)
    Q_PROPERTY(QString Serierps MEMBER Serierps)
    Q_PROPERTY(QString Tiporps MEMBER Tiporps)
    Q_PROPERTY(QString Naturezaoperacao MEMBER Naturezaoperacao)
    Q_PROPERTY(QString Regimeespecialtributacao MEMBER Regimeespecialtributacao)
    Q_PROPERTY(QString Optantesimples MEMBER Optantesimples)
    Q_PROPERTY(QString Incentivadorcultural MEMBER Incentivadorcultural)
    Q_PROPERTY(QString Xsd_signature MEMBER Xsd_signature)
    Q_PROPERTY(QString Xsd_nfse MEMBER Xsd_nfse)
    Q_PROPERTY(QString Restringecancnfse MEMBER Restringecancnfse)
    Q_PROPERTY(QString Certificadoa3 MEMBER Certificadoa3)
    Q_PROPERTY(int Prefeitura MEMBER Prefeitura)
    Q_PROPERTY(QString Desconsideraritemserviconf MEMBER Desconsideraritemserviconf)
    Q_PROPERTY(QString Integg2ka MEMBER Integg2ka)
    Q_PROPERTY(int Tributmunicipio MEMBER Tributmunicipio)
    Q_PROPERTY(int Padrao MEMBER Padrao)
    Q_PROPERTY(QString Caminhog2ka MEMBER Caminhog2ka)
    Q_PROPERTY(QString Diretorioxml MEMBER Diretorioxml)
    Q_PROPERTY(QString Permitealterariss MEMBER Permitealterariss)
    Q_PROPERTY(QString Utilizaofflineg2ka MEMBER Utilizaofflineg2ka)
    Q_PROPERTY(QString Gerarcreditoiss MEMBER Gerarcreditoiss)
    Q_PROPERTY(double Aliqcreditoisspf MEMBER Aliqcreditoisspf)
    Q_PROPERTY(double Aliqcreditoisspj MEMBER Aliqcreditoisspj)
    Q_PROPERTY(double Aliqcreditoisssn MEMBER Aliqcreditoisssn)
    Q_PROPERTY(double Aliqcreditoissce MEMBER Aliqcreditoissce)
    Q_PROPERTY(double Aliqcreditoissmeepp MEMBER Aliqcreditoissmeepp)
    Q_PROPERTY(int TimeOut MEMBER TimeOut)
    Q_PROPERTY(int CodigoTributacaoMunicipio MEMBER CodigoTributacaoMunicipio)
    Q_PROPERTY(int EnviarPagamentoCartao MEMBER EnviarPagamentoCartao)
    Q_PROPERTY(bool UsaArredondamentoABNT MEMBER UsaArredondamentoABNT)
    Q_PROPERTY(QString Usamodoassincrono MEMBER Usamodoassincrono)
    Q_PROPERTY(QString Enviacodigocnae MEMBER Enviacodigocnae)
    Q_PROPERTY(int AliqISSPrefeitura MEMBER AliqISSPrefeitura)
    Q_PROPERTY(QString UsuarioPrefeitura MEMBER UsuarioPrefeitura)
    Q_PROPERTY(QString SenhaPrefeitura MEMBER SenhaPrefeitura)
public:
    QString Codempresa;
    QString Portalfiscal;
    QByteArray Logotipo;
    QString Diretoriotemp;
    QString Arquivocertificacao;
    QString Exibirjanelacertificado;
    QString Tipoambiente;
    QString Urlwshomologacao;
    QString Urlwsproducao;
    QString Serierps;
    QString Tiporps;
    QString Naturezaoperacao;
    QString Regimeespecialtributacao;
    QString Optantesimples;
    QString Incentivadorcultural;
    QString Xsd_signature;
    QString Xsd_nfse;
    QString Restringecancnfse;
    QString Certificadoa3;
    int Prefeitura = 0;
    QString Desconsideraritemserviconf;
    QString Integg2ka;
    int Tributmunicipio = 0;
    int Padrao = 0;
    QString Caminhog2ka;
    QString Diretorioxml;
    QString Permitealterariss;
    QString Utilizaofflineg2ka;
    QString Gerarcreditoiss;
    double Aliqcreditoisspf = 0;
    double Aliqcreditoisspj = 0;
    double Aliqcreditoisssn = 0;
    double Aliqcreditoissce = 0;
    double Aliqcreditoissmeepp = 0;
    int TimeOut = 0;
    int CodigoTributacaoMunicipio = 0;
    int EnviarPagamentoCartao = 0;
    bool UsaArredondamentoABNT = false;
    QString Usamodoassincrono;
    QString Enviacodigocnae = QStringLiteral("S");
    int AliqISSPrefeitura = 0;
    QString UsuarioPrefeitura;
    QString SenhaPrefeitura;

    friend bool operator==(const TParanfse &, const TParanfse &) = default;
};
Q_DECLARE_METATYPE(TParanfse)

class TColParanfse : public QList<TParanfse>
{
};
