#pragma once
// The NFC-e parameters of one branch (table PARANFCE).

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParanfce
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Diretorioxsd MEMBER Diretorioxsd)
    Q_PROPERTY(QString Diretorioxml MEMBER Diretorioxml)
    Q_PROPERTY(QString Tipoambiente MEMBER Tipoambiente)
    Q_PROPERTY(QString Ufws MEMBER Ufws)
    Q_PROPERTY(QByteArray Arquivologomarca MEMBER Arquivologomarca)
    Q_PROPERTY(int Diasalerta MEMBER Diasalerta)
    Q_PROPERTY(QString Regimetributario MEMBER Regimetributario)
    Q_PROPERTY(QString Idtoken MEMBER Idtoken)
    Q_PROPERTY(QString Codigotoken MEMBER Codigotoken)
    Q_PROPERTY(QString Utilizacontingoffline MEMBER Utilizacontingoffline)
    Q_PROPERTY(QString Utilizacertificadoa3 MEMBER Utilizacertificadoa3)
    Q_PROPERTY(QString Gerarlog MEMBER Gerarlog)
    Q_PROPERTY(int Tempoesperaconting MEMBER Tempoesperaconting)
    Q_PROPERTY(QString Contingencia MEMBER Contingencia)
    Q_PROPERTY(int Intervalo MEMBER Intervalo)
    Q_PROPERTY(QString Geraralertas MEMBER Geraralertas)
    Q_PROPERTY(int Tempoaposemissao MEMBER Tempoaposemissao)
    Q_PROPERTY(QString Emailalerta MEMBER Emailalerta)
    Q_PROPERTY(QString Solicitasenhacontingoffline MEMBER Solicitasenhacontingoffline)
    Q_PROPERTY(QString Portalfiscal MEMBER Portalfiscal)
    Q_PROPERTY(QString Versaolayout MEMBER Versaolayout)
    Q_PROPERTY(QString Versaoapl MEMBER Versaoapl)
    Q_PROPERTY(QString Versaocabecxml MEMBER Versaocabecxml)
    Q_PROPERTY(QString Versaodadoscabecxml MEMBER Versaodadoscabecxml)
    Q_PROPERTY(QString Versaocancxml MEMBER Versaocancxml)
    Q_PROPERTY(QString Versaoenvilotexml MEMBER Versaoenvilotexml)
    Q_PROPERTY(QString Versaoproclotexml MEMBER Versaoproclotexml)
    Q_PROPERTY(QString Versaoconssitxml MEMBER Versaoconssitxml)
    Q_PROPERTY(QString Versaoinutxml MEMBER Versaoinutxml)
    Q_PROPERTY(QString Versaoprocdistxml MEMBER Versaoprocdistxml)
    Q_PROPERTY(QString Descabateicms MEMBER Descabateicms)
    Q_PROPERTY(QString Tipotransmissao MEMBER Tipotransmissao)
    Q_PROPERTY(QString Imprimirdanfe MEMBER Imprimirdanfe)
    Q_PROPERTY(QString Urlwskovinformatica MEMBER Urlwskovinformatica)
    Q_PROPERTY(QString Urlconskovinformatica MEMBER Urlconskovinformatica)
    Q_PROPERTY(QString Sincronizanfekov MEMBER Sincronizanfekov)
    Q_PROPERTY(QDateTime Flagmonitor MEMBER Flagmonitor)
    Q_PROPERTY(QString Mensageminteressecontribuinte MEMBER Mensageminteressecontribuinte)
    Q_PROPERTY(QString Solicitarcpfcnpjiniciovenda MEMBER Solicitarcpfcnpjiniciovenda)
    Q_PROPERTY(bool AgruparItensRepetidos MEMBER AgruparItensRepetidos)
    Q_PROPERTY(QString LinkSite MEMBER LinkSite)
    Q_PROPERTY(QString Tema MEMBER Tema)
    Q_PROPERTY(int Tonalidade MEMBER Tonalidade)
    Q_PROPERTY(QString EnderecoAPI MEMBER EnderecoAPI)
    Q_PROPERTY(QString UsuarioAPI MEMBER UsuarioAPI)
    Q_PROPERTY(QString SenhaAPI MEMBER SenhaAPI)
    Q_PROPERTY(int ImprimirSegundaViaDanfe MEMBER ImprimirSegundaViaDanfe)
    Q_PROPERTY(QString MensagemFixa MEMBER MensagemFixa)
    Q_PROPERTY(int UsarLiberacaoCartaoGerente MEMBER UsarLiberacaoCartaoGerente)
    Q_PROPERTY(int UsarTipoDeVenda MEMBER UsarTipoDeVenda)
    Q_PROPERTY(int ObrigaInformarTipoDeVenda MEMBER ObrigaInformarTipoDeVenda)
    Q_PROPERTY(QString TipoVendaPadrao MEMBER TipoVendaPadrao)
    Q_PROPERTY(int PrecoVendaPadrao MEMBER PrecoVendaPadrao)
    Q_PROPERTY(int FilialCadastradaAPI MEMBER FilialCadastradaAPI)
    Q_PROPERTY(int GerarGrupoCombustivel MEMBER GerarGrupoCombustivel)
    Q_PROPERTY(int Timeouttransmissao MEMBER Timeouttransmissao)
    Q_PROPERTY(QDateTime Version_contingencia MEMBER Version_contingencia)
    Q_PROPERTY(QDateTime Consumo_indevido MEMBER Consumo_indevido)
    Q_PROPERTY(int PermiteContingencia MEMBER PermiteContingencia)
    Q_PROPERTY(bool ExibeDescontoItens MEMBER ExibeDescontoItens)
    Q_PROPERTY(int Imprimir3DescricoesProduto MEMBER Imprimir3DescricoesProduto)
    Q_PROPERTY(bool UsaEndEntregaVendaDomicilio MEMBER UsaEndEntregaVendaDomicilio)
    Q_PROPERTY(int AceitaPagamentoPIX MEMBER AceitaPagamentoPIX)
    Q_PROPERTY(QString TipoLancBancario MEMBER TipoLancBancario)
    Q_PROPERTY(int ImprimeComprovanteCartDigital MEMBER ImprimeComprovanteCartDigital)
    Q_PROPERTY(int NumeroViasCartDigital MEMBER NumeroViasCartDigital)
    Q_PROPERTY(int ImprimirDescontoAcrescimoItens MEMBER ImprimirDescontoAcrescimoItens)
    Q_PROPERTY(int Informa_Preco_Manual_Checkout MEMBER Informa_Preco_Manual_Checkout)
    Q_PROPERTY(QString CodOper_Pagto_Eletronico MEMBER CodOper_Pagto_Eletronico)
    Q_PROPERTY(QString CodAjuste_Pagto_Eletronico MEMBER CodAjuste_Pagto_Eletronico)
    Q_PROPERTY(QString CodProd_Pagto_Eletronico MEMBER CodProd_Pagto_Eletronico)
    Q_PROPERTY(int TamanhoFonteDescricao MEMBER TamanhoFonteDescricao)
    Q_PROPERTY(int EntregaEmDomicilio MEMBER EntregaEmDomicilio)
    Q_PROPERTY(int CodBarrVendInc MEMBER CodBarrVendInc)
public:
    QString Codempresa;
    QString Diretorioxsd;
    QString Diretorioxml;
    QString Tipoambiente;
    QString Ufws;
    QByteArray Arquivologomarca;
    int Diasalerta = 0;
    QString Regimetributario;
    QString Idtoken;
    QString Codigotoken;
    QString Utilizacontingoffline;
    QString Utilizacertificadoa3;
    QString Gerarlog;
    int Tempoesperaconting = 0;
    QString Contingencia;
    int Intervalo = 0;
    QString Geraralertas;
    int Tempoaposemissao = 0;
    QString Emailalerta;
    QString Solicitasenhacontingoffline;
    QString Portalfiscal;
    QString Versaolayout;
    QString Versaoapl;
    QString Versaocabecxml;
    QString Versaodadoscabecxml;
    QString Versaocancxml;
    QString Versaoenvilotexml;
    QString Versaoproclotexml;
    QString Versaoconssitxml;
    QString Versaoinutxml;
    QString Versaoprocdistxml;
    QString Descabateicms;
    QString Tipotransmissao;
    QString Imprimirdanfe;
    QString Urlwskovinformatica;
    QString Urlconskovinformatica;
    QString Sincronizanfekov;
    QDateTime Flagmonitor;
    QString Mensageminteressecontribuinte;
    QString Solicitarcpfcnpjiniciovenda;
    bool AgruparItensRepetidos = true;
    QString LinkSite;
    QString Tema = QStringLiteral("KOV");
    int Tonalidade = 3;
    QString EnderecoAPI;
    QString UsuarioAPI;
    QString SenhaAPI;
    int ImprimirSegundaViaDanfe = 1;
    QString MensagemFixa;
    int UsarLiberacaoCartaoGerente = 0;
    int UsarTipoDeVenda = 0;
    int ObrigaInformarTipoDeVenda = 0;
    QString TipoVendaPadrao;
    int PrecoVendaPadrao = 0;
    int FilialCadastradaAPI = 0;
    int GerarGrupoCombustivel = 0;
    int Timeouttransmissao = 0;
    QDateTime Version_contingencia;
    QDateTime Consumo_indevido;
    int PermiteContingencia = 1;
    bool ExibeDescontoItens = true;
    int Imprimir3DescricoesProduto = 0;
    bool UsaEndEntregaVendaDomicilio = false;
    int AceitaPagamentoPIX = 0;
    QString TipoLancBancario;
    int ImprimeComprovanteCartDigital = 0;
    int NumeroViasCartDigital = 0;
    int ImprimirDescontoAcrescimoItens = 0;
    int Informa_Preco_Manual_Checkout = 0;
    QString CodOper_Pagto_Eletronico;
    QString CodAjuste_Pagto_Eletronico;
    QString CodProd_Pagto_Eletronico;
    int TamanhoFonteDescricao = 0;
    int EntregaEmDomicilio = 0;
    int CodBarrVendInc = 0;

    friend bool operator==(const TParanfce &, const TParanfce &) = default;
};
Q_DECLARE_METATYPE(TParanfce)

class TColParanfce : public QList<TParanfce>
{
};
