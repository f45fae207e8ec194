#pragma once
// The NF-e parameters of one branch (table PARANFE).

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParanfe
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Versaolayout MEMBER Versaolayout)
    Q_PROPERTY(QString Versaoapl MEMBER Versaoapl)
    Q_PROPERTY(QString Diretorioxsd MEMBER Diretorioxsd)
    Q_PROPERTY(QString Diretorioxml MEMBER Diretorioxml)
    Q_PROPERTY(QString Portalfiscal MEMBER Portalfiscal)
    Q_PROPERTY(QString Tipoambiente MEMBER Tipoambiente)
    Q_PROPERTY(QString Ufws MEMBER Ufws)
    Q_PROPERTY(QString Versaocabecxml MEMBER Versaocabecxml)
    Q_PROPERTY(QString Versaodadoscabecxml MEMBER Versaodadoscabecxml)
    Q_PROPERTY(QString Versaocancxml MEMBER Versaocancxml)
    Q_PROPERTY(QString Arquivologotipo MEMBER Arquivologotipo)
    Q_PROPERTY(QString Versaoenvilotexml MEMBER Versaoenvilotexml)
    Q_PROPERTY(QString Versaoproclotexml MEMBER Versaoproclotexml)
    Q_PROPERTY(QString Versaoconssitxml MEMBER Versaoconssitxml)
    Q_PROPERTY(QString Versaoinutxml MEMBER Versaoinutxml)
    Q_PROPERTY(QString Impdanfedireto MEMBER Impdanfedireto)
    Q_PROPERTY(QString Enviopdf MEMBER Enviopdf)
    Q_PROPERTY(QString Imphorasaida MEMBER Imphorasaida)
    Q_PROPERTY(QString Descpadraoespecie MEMBER Descpadraoespecie)
    Q_PROPERTY(QString Descpadraomarca MEMBER Descpadraomarca)
    Q_PROPERTY(QString Impdescprodgradecompl MEMBER Impdescprodgradecompl)
    Q_PROPERTY(QString Exibirsenhacertificado MEMBER Exibirsenhacertificado)
    Q_PROPERTY(QString Consultarnfe MEMBER Consultarnfe)
    Q_PROPERTY(QString Danfepaisagem MEMBER Danfepaisagem)
    Q_PROPERTY(QString Versaoprocdistxml MEMBER Versaoprocdistxml)
    Q_PROPERTY(QString Impreferencia MEMBER Impreferencia)
    Q_PROPERTY(QString Contingencia MEMBER Contingencia)
    Q_PROPERTY(QString Versaocontigxml MEMBER Versaocontigxml)
    Q_PROPERTY(QString Nfservformcont MEMBER Nfservformcont)
    Q_PROPERTY(QString Codregtribut MEMBER Codregtribut)
    Q_PROPERTY(QString Permcredito MEMBER Permcredito)
    Q_PROPERTY(double Aliqcredito MEMBER Aliqcredito)
    Q_PROPERTY(QString Tributissqn MEMBER Tributissqn)
    Q_PROPERTY(QString Gerarvencpdv MEMBER Gerarvencpdv)
    Q_PROPERTY(QString Urlwskovinformatica MEMBER Urlwskovinformatica)
    Q_PROPERTY(QString Urlconskovinformatica MEMBER Urlconskovinformatica)
    Q_PROPERTY(QString Certificadoa3 MEMBER Certificadoa3)
    Q_PROPERTY(QString Sincronizanfekov MEMBER Sincronizanfekov)
    Q_PROPERTY(QString Ordenaritenspor MEMBER Ordenaritenspor)
    Q_PROPERTY(QString Caminhoconsultanfe MEMBER Caminhoconsultanfe)
    Q_PROPERTY(QString Impcstcomocsosndanfe MEMBER Impcstcomocsosndanfe)
    Q_PROPERTY(QString Campolivre1 MEMBER Campolivre1)
    Q_PROPERTY(QString Campolivre2 MEMBER Campolivre2)
    Q_PROPERTY(QString Impdavdanfe MEMBER Impdavdanfe)
    Q_PROPERTY(QString Imppeddadosadic MEMBER Imppeddadosadic)
    Q_PROPERTY(QString Buscardavws MEMBER Buscardavws)
    Q_PROPERTY(QString Exportarcupomfiscalws MEMBER Exportarcupomfiscalws)
    Q_PROPERTY(int Nrodiasalertacert MEMBER Nrodiasalertacert)
    Q_PROPERTY(QDateTime Datalertacert MEMBER Datalertacert)
    Q_PROPERTY(QString Log MEMBER Log)
    Q_PROPERTY(QString Usarreffabricante MEMBER Usarreffabricante)
    Q_PROPERTY(QByteArray Logotipo MEMBER Logotipo)
    Q_PROPERTY(QString Gerarvencecf MEMBER Gerarvencecf)
    Q_PROPERTY(QString Usarpedidocompra MEMBER Usarpedidocompra)
    Q_PROPERTY(QString Impdescontoitem MEMBER Impdescontoitem)
    Q_PROPERTY(QString Usarrefgrade MEMBER Usarrefgrade)
    Q_PROPERTY(QString Impdecimaisipi MEMBER Impdecimaisipi)
    Q_PROPERTY(QString Atualizouxsd MEMBER Atualizouxsd)
    Q_PROPERTY(QString Impvendedordanfe MEMBER Impvendedordanfe)
    Q_PROPERTY(QString Imprimevencimentosdanfe MEMBER Imprimevencimentosdanfe)
    Q_PROPERTY(QString Imdesccodanp MEMBER Imdesccodanp)
    Q_PROPERTY(QString Imreffabricante MEMBER Imreffabricante)
    Q_PROPERTY(QString Termoagrotoxico MEMBER Termoagrotoxico)
    Q_PROPERTY(QString Importaobsdopdv MEMBER Importaobsdopdv)
    Q_PROPERTY(int Mostrarcodclientedanfe MEMBER Mostrarcodclientedanfe)
    Q_PROPERTY(int UsaEnvioSincrono MEMBER UsaEnvioSincrono)
    Q_PROPERTY(bool ImprimePlacaKM MEMBER ImprimePlacaKM)
    Q_PROPERTY(int Usarrefunidade MEMBER Usarrefunidade)
    Q_PROPERTY(int ImprimeTotalItemPaisagemDesc MEMBER ImprimeTotalItemPaisagemDesc)
    Q_PROPERTY(int Imprime_Endereco_Entrega MEMBER Imprime_Endereco_Entrega)
    Q_PROPERTY(int Pnl_Nf_Permite_Pre_Entrada MEMBER Pnl_Nf_Permite_Pre_Entrada)
    Q_PROPERTY(int Pnl_Nf_Atualizacao_Automatica MEMBER Pnl_Nf_Atualizacao_Automatica)
    Q_PROPERTY(QString Pnl_Nf_Tipodoc MEMBER Pnl_Nf_Tipodoc)
    Q_PROPERTY(QString Pnl_Nf_Contacxa MEMBER Pnl_Nf_Contacxa)
    Q_PROPERTY(QDateTime Pnl_Nf_Ultima_Consulta MEMBER Pnl_Nf_Ultima_Consulta)
    Q_PROPERTY(int Pnl_Nf_Consumo_Indevido MEMBER Pnl_Nf_Consumo_Indevido)
    Q_PROPERTY(int Pnl_Nf_Oculta_NFs_Canceladas MEMBER Pnl_Nf_Oculta_NFs_Canceladas)
    Q_PROPERTY(QString Pnl_Nf_UltNSU_ConsumoIndevido MEMBER Pnl_Nf_UltNSU_ConsumoIndevido)
    Q_PROPERTY(QString Pnl_Nf_CodOper_Estadual MEMBER Pnl_Nf_CodOper_Estadual)
    Q_PROPERTY(QString Pnl_Nf_CodOper_InterEstadual MEMBER Pnl_Nf_CodOper_InterEstadual)
    Q_PROPERTY(int Pnl_Nf_Oculta_NFs_Transporte MEMBER Pnl_Nf_Oculta_NFs_Transporte)
    Q_PROPERTY(QString Pnl_Nf_UltNSU_DisponivelSefaz MEMBER Pnl_Nf_UltNSU_DisponivelSefaz)
    Q_PROPERTY(int Pnl_Nf_Oculta_NFs_DesconhOper MEMBER Pnl_Nf_Oculta_NFs_DesconhOper)
public:
    QString Codempresa;
    QString Versaolayout;
    QString Versaoapl;
    QString Diretorioxsd;
    QString Diretorioxml;
    QString Portalfiscal;
    QString Tipoambiente;
    QString Ufws;
    QString Versaocabecxml;
    QString Versaodadoscabecxml;
    QString Versaocancxml;
    QString Arquivologotipo;
    QString Versaoenvilotexml;
    QString Versaoproclotexml;
    QString Versaoconssitxml;
    QString Versaoinutxml;
    QString Impdanfedireto;
    QString Enviopdf;
    QString Imphorasaida;
    QString Descpadraoespecie;
    QString Descpadraomarca;
    QString Impdescprodgradecompl;
    QString Exibirsenhacertificado;
    QString Consultarnfe;
    QString Danfepaisagem;
    QString Versaoprocdistxml;
    QString Impreferencia;
    QString Contingencia;
    QString Versaocontigxml;
    QString Nfservformcont;
    QString Codregtribut;
    QString Permcredito;
    double Aliqcredito = 0;
    QString Tributissqn;
    QString Gerarvencpdv;
    QString Urlwskovinformatica;
    QString Urlconskovinformatica;
    QString Certificadoa3;
    QString Sincronizanfekov;
    QString Ordenaritenspor;
    QString Caminhoconsultanfe;
    QString Impcstcomocsosndanfe;
    QString Campolivre1;
    QString Campolivre2;
    QString Impdavdanfe;
    QString Imppeddadosadic;
    QString Buscardavws;
    QString Exportarcupomfiscalws;
    int Nrodiasalertacert = 0;
    QDateTime Datalertacert;
    QString Log;
    QString Usarreffabricante;
    QByteArray Logotipo;
    QString Gerarvencecf;
    QString Usarpedidocompra;
    QString Impdescontoitem;
    QString Usarrefgrade;
    QString Impdecimaisipi;
    QString Atualizouxsd;
    QString Impvendedordanfe;
    QString Imprimevencimentosdanfe;
    QString Imdesccodanp;
    QString Imreffabricante;
    QString Termoagrotoxico;
    QString Importaobsdopdv;
    int Mostrarcodclientedanfe = 0;
    int UsaEnvioSincrono = 0;
    bool ImprimePlacaKM = false;
    int Usarrefunidade = 0;
    int ImprimeTotalItemPaisagemDesc = 0;
    int Imprime_Endereco_Entrega = 0;
    int Pnl_Nf_Permite_Pre_Entrada = 0;
    int Pnl_Nf_Atualizacao_Automatica = 0;
    QString Pnl_Nf_Tipodoc;
    QString Pnl_Nf_Contacxa;
    QDateTime Pnl_Nf_Ultima_Consulta;
    int Pnl_Nf_Consumo_Indevido = 0;
    int Pnl_Nf_Oculta_NFs_Canceladas = 0;
    QString Pnl_Nf_UltNSU_ConsumoIndevido;
    QString Pnl_Nf_CodOper_Estadual;
    QString Pnl_Nf_CodOper_InterEstadual;
    int Pnl_Nf_Oculta_NFs_Transporte = 0;
    QString Pnl_Nf_UltNSU_DisponivelSefaz;
    int Pnl_Nf_Oculta_NFs_DesconhOper = 0;

    friend bool operator==(const TParanfe &, const TParanfe &) = default;
};
Q_DECLARE_METATYPE(TParanfe)

class TColParanfe : public QList<TParanfe>
{
};
