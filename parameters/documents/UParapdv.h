#pragma once
// The point-of-sale parameters: one row for the whole company (table PARAPDV).

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParapdv
{
    Q_GADGET
    Q_PROPERTY(QString Avisalimcredf10 MEMBER Avisalimcredf10)
    Q_PROPERTY(QString Permiteimpf12 MEMBER Permiteimpf12)
    Q_PROPERTY(int Diassegurancabloqcheque MEMBER Diassegurancabloqcheque)
    Q_PROPERTY(double Txjurosch MEMBER Txjurosch)
    Q_PROPERTY(QString Bloqueiaprodutosavulsos MEMBER Bloqueiaprodutosavulsos)
    Q_PROPERTY(QString Bloqueiaitenssemcusto MEMBER Bloqueiaitenssemcusto)
    Q_PROPERTY(QString Mostraultimopreco MEMBER Mostraultimopreco)
    Q_PROPERTY(QString Totaispdvcontser MEMBER Totaispdvcontser)
    Q_PROPERTY(QString Validacomponenteskit MEMBER Validacomponenteskit)
    Q_PROPERTY(QString Avisaestoqueminimo MEMBER Avisaestoqueminimo)
    Q_PROPERTY(QString Naovisualizaimpressao MEMBER Naovisualizaimpressao)
    Q_PROPERTY(QString Validaitensorcamento MEMBER Validaitensorcamento)
    Q_PROPERTY(QString Networkmarketing MEMBER Networkmarketing)
    Q_PROPERTY(int Precokit MEMBER Precokit)
    Q_PROPERTY(QString Validarmultiplos MEMBER Validarmultiplos)
    Q_PROPERTY(QString Alterataxaretencao MEMBER Alterataxaretencao)
    Q_PROPERTY(QString Carnerave MEMBER Carnerave)
    Q_PROPERTY(QString Retencaolimitealemmaximo MEMBER Retencaolimitealemmaximo)
    Q_PROPERTY(QString Controleentregapdv MEMBER Controleentregapdv)
    Q_PROPERTY(QString Podecancelarpedimportado MEMBER Podecancelarpedimportado)
    Q_PROPERTY(QString Senhacancelaencerramento MEMBER Senhacancelaencerramento)
    Q_PROPERTY(QString Importaorcprecoatual MEMBER Importaorcprecoatual)
    Q_PROPERTY(QString Financeirosemcaixacheckout MEMBER Financeirosemcaixacheckout)
    Q_PROPERTY(QString Usaclienteavulsonopdv MEMBER Usaclienteavulsonopdv)
    Q_PROPERTY(QString Usaprecodovendedor MEMBER Usaprecodovendedor)
    Q_PROPERTY(QString Usadescitempdv MEMBER Usadescitempdv)
    Q_PROPERTY(QString Usadescgeralpdv MEMBER Usadescgeralpdv)
    Q_PROPERTY(QString Usafechamentocaixanopdv MEMBER Usafechamentocaixanopdv)
    Q_PROPERTY(QString Ativaformadinheiro MEMBER Ativaformadinheiro)
    Q_PROPERTY(QString Ativaformacheque MEMBER Ativaformacheque)
    Q_PROPERTY(QString Ativaformareceber MEMBER Ativaformareceber)
    Q_PROPERTY(QString Ativaformacredito MEMBER Ativaformacredito)
    Q_PROPERTY(QString Ativaformaconvenio MEMBER Ativaformaconvenio)
    Q_PROPERTY(QString Ativaformafinanceira MEMBER Ativaformafinanceira)
    Q_PROPERTY(QString Titulopesqprodpreco MEMBER Titulopesqprodpreco)
    Q_PROPERTY(QString Titulopesqprodpreco2 MEMBER Titulopesqprodpreco2)
    Q_PROPERTY(QString Titulopesqprodpreco3 MEMBER Titulopesqprodpreco3)
    Q_PROPERTY(QString Titulopesqprodpreco4 MEMBER Titulopesqprodpreco4)
    Q_PROPERTY(QString Trocavendedorpdv MEMBER Trocavendedorpdv)
    Q_PROPERTY(QString Incluicomissaorentabilidade MEMBER Incluicomissaorentabilidade)
    Q_PROPERTY(QString Bloqueiaprecoabaixopadrao MEMBER Bloqueiaprecoabaixopadrao)
    Q_PROPERTY(QString Usatabelafrete MEMBER Usatabelafrete)
    Q_PROPERTY(int Numerodiasexibicaokardex MEMBER Numerodiasexibicaokardex)
    Q_PROPERTY(QString Gerapedidofechamentocxasimples MEMBER Gerapedidofechamentocxasimples)
    Q_PROPERTY(QString Precotrocaatual MEMBER Precotrocaatual)
    Q_PROPERTY(QString Tipovendapadrao MEMBER Tipovendapadrao)
    Q_PROPERTY(QString Avisarestoqueonline MEMBER Avisarestoqueonline)
    Q_PROPERTY(QString Ordemkardexalfabetica MEMBER Ordemkardexalfabetica)
    Q_PROPERTY(QString Imprimirparcelaformapgto MEMBER Imprimirparcelaformapgto)
    Q_PROPERTY(QString Caminhocarnerave MEMBER Caminhocarnerave)
    Q_PROPERTY(QString Numerarpdvpormaquina MEMBER Numerarpdvpormaquina)
    Q_PROPERTY(QString Filtrarvendedoremp MEMBER Filtrarvendedoremp)
    Q_PROPERTY(QString Permitirvendaclibloq MEMBER Permitirvendaclibloq)
    Q_PROPERTY(QString Bloqtpvendacliente MEMBER Bloqtpvendacliente)
    Q_PROPERTY(QString Verificaatrasotodasfiliais MEMBER Verificaatrasotodasfiliais)
    Q_PROPERTY(int Numeromaximoitens MEMBER Numeromaximoitens)
    Q_PROPERTY(QString Importaentregaorc MEMBER Importaentregaorc)
    Q_PROPERTY(QString Alteracomponenteskit MEMBER Alteracomponenteskit)
    Q_PROPERTY(QString Validaestporgrupo MEMBER Validaestporgrupo)
    Q_PROPERTY(QString Utilizadav MEMBER Utilizadav)
    Q_PROPERTY(QString Usavendedorcadusuario MEMBER Usavendedorcadusuario)
    Q_PROPERTY(int Formaconferencia MEMBER Formaconferencia)
    Q_PROPERTY(QString Mostraobscliente MEMBER Mostraobscliente)
    Q_PROPERTY(QString Usaconfcegapdv MEMBER Usaconfcegapdv)
    Q_PROPERTY(QString Usaprioridadeentrega MEMBER Usaprioridadeentrega)
    Q_PROPERTY(QString Refaturar MEMBER Refaturar)
    Q_PROPERTY(QString Mostraprofissional MEMBER Mostraprofissional)
    Q_PROPERTY(double Valorptbonus MEMBER Valorptbonus)
    Q_PROPERTY(QString Imporcmotivonaovenda MEMBER Imporcmotivonaovenda)
    Q_PROPERTY(QString Reservaestoque MEMBER Reservaestoque)
    Q_PROPERTY(QString Validareserva MEMBER Validareserva)
    Q_PROPERTY(QString Destacaprodimppdv MEMBER Destacaprodimppdv)
    Q_PROPERTY(QString Senhasoaofaturar MEMBER Senhasoaofaturar)
    Q_PROPERTY(QString Geralogtxtpdv MEMBER Geralogtxtpdv)
    Q_PROPERTY(QString Caminhoravepdv MEMBER Caminhoravepdv)
    Q_PROPERTY(QString Truncarvalores MEMBER Truncarvalores)
    Q_PROPERTY(QString Preco_venda_abaixo_promocional MEMBER Preco_venda_abaixo_promocional)
    Q_PROPERTY(QString Altera_forma_pag_orc_importado MEMBER Altera_forma_pag_orc_importado)
    Q_PROPERTY(QString Configbina MEMBER Configbina)
    Q_PROPERTY(QString Aceitarecebermais MEMBER Aceitarecebermais)
    Q_PROPERTY(QString Imprimeserienopdv MEMBER Imprimeserienopdv)
    Q_PROPERTY(QString Consdesctpvendamax MEMBER Consdesctpvendamax)
    Q_PROPERTY(QString Mostrarprodbloqueado MEMBER Mostrarprodbloqueado)
    Q_PROPERTY(QString Validavdaavistafinalpdv MEMBER Validavdaavistafinalpdv)
    Q_PROPERTY(QString Permitealterarobs MEMBER Permitealterarobs)
    Q_PROPERTY(QString Obrigacodautorizacaopdv MEMBER Obrigacodautorizacaopdv)
    Q_PROPERTY(QString Obrigaserienaobaixaestoque MEMBER Obrigaserienaobaixaestoque)
    Q_PROPERTY(QString Logomarca MEMBER Logomarca)
    Q_PROPERTY(QString Estoquetodasfiliais MEMBER Estoquetodasfiliais)
    Q_PROPERTY(QString Vendersomentecodbarra MEMBER Vendersomentecodbarra)
    Q_PROPERTY(QString Confceganaofaturados MEMBER Confceganaofaturados)
    Q_PROPERTY(int Clientecomvendedorvinculado MEMBER Clientecomvendedorvinculado)
    Q_PROPERTY(QString Utilizapedidocobservacaoblob MEMBER Utilizapedidocobservacaoblob)
    Q_PROPERTY(QString Validaqtdeperdida MEMBER Validaqtdeperdida)
    Q_PROPERTY(QString Gerenciasomatorio MEMBER Gerenciasomatorio)
    Q_PROPERTY(QString Exibetelademedida MEMBER Exibetelademedida)
    Q_PROPERTY(int Impconveniocomtotalliquido MEMBER Impconveniocomtotalliquido)
    Q_PROPERTY(QString CamposPesquisa MEMBER CamposPesquisa)
    Q_PROPERTY(QString Mensagem MEMBER Mensagem)
    Q_PROPERTY(QString LinkMensagem MEMBER LinkMensagem)
public:
    QString Avisalimcredf10;
    QString Permiteimpf12;
    int Diassegurancabloqcheque = 0;
    double Txjurosch = 0;
    QString Bloqueiaprodutosavulsos;
    QString Bloqueiaitenssemcusto;
    QString Mostraultimopreco;
    QString Totaispdvcontser;
    QString Validacomponenteskit;
    QString Avisaestoqueminimo;
    QString Naovisualizaimpressao;
    QString Validaitensorcamento;
    QString Networkmarketing;
    int Precokit = 0;
    QString Validarmultiplos;
    QString Alterataxaretencao;
    QString Carnerave;
    QString Retencaolimitealemmaximo;
    QString Controleentregapdv;
    QString Podecancelarpedimportado;
    QString Senhacancelaencerramento;
    QString Importaorcprecoatual;
    QString Financeirosemcaixacheckout;
    QString Usaclienteavulsonopdv;
    QString Usaprecodovendedor;
    QString Usadescitempdv;
    QString Usadescgeralpdv;
    QString Usafechamentocaixanopdv;
    QString Ativaformadinheiro;
    QString Ativaformacheque;
    QString Ativaformareceber;
    QString Ativaformacredito;
    QString Ativaformaconvenio;
    QString Ativaformafinanceira;
    QString Titulopesqprodpreco;
    QString Titulopesqprodpreco2;
    QString Titulopesqprodpreco3;
    QString Titulopesqprodpreco4;
    QString Trocavendedorpdv;
    QString Incluicomissaorentabilidade;
    QString Bloqueiaprecoabaixopadrao;
    QString Usatabelafrete;
    int Numerodiasexibicaokardex = 0;
    QString Gerapedidofechamentocxasimples;
    QString Precotrocaatual;
    QString Tipovendapadrao;
    QString Avisarestoqueonline;
    QString Ordemkardexalfabetica;
    QString Imprimirparcelaformapgto;
    QString Caminhocarnerave;
    QString Numerarpdvpormaquina;
    QString Filtrarvendedoremp;
    QString Permitirvendaclibloq;
    QString Bloqtpvendacliente;
    QString Verificaatrasotodasfiliais;
    int Numeromaximoitens = 0;
    QString Importaentregaorc;
    QString Alteracomponenteskit;
    QString Validaestporgrupo;
    QString Utilizadav;
    QString Usavendedorcadusuario;
    int Formaconferencia = 0;
    QString Mostraobscliente;
    QString Usaconfcegapdv;
    QString Usaprioridadeentrega;
    QString Refaturar;
    QString Mostraprofissional;
    double Valorptbonus = 0;
    QString Imporcmotivonaovenda;
    QString Reservaestoque;
    QString Validareserva;
    QString Destacaprodimppdv;
    QString Senhasoaofaturar;
    QString Geralogtxtpdv;
    QString Caminhoravepdv;
    QString Truncarvalores;
    QString Preco_venda_abaixo_promocional;
    QString Altera_forma_pag_orc_importado;
    QString Configbina;
    QString Aceitarecebermais;
    QString Imprimeserienopdv;
    QString Consdesctpvendamax;
    QString Mostrarprodbloqueado;
    QString Validavdaavistafinalpdv;
    QString Permitealterarobs;
    QString Obrigacodautorizacaopdv;
    QString Obrigaserienaobaixaestoque;
    QString Logomarca;
    QString Estoquetodasfiliais;
    QString Vendersomentecodbarra;
    QString Confceganaofaturados;
    int Clientecomvendedorvinculado = 0;
    QString Utilizapedidocobservacaoblob;
    QString Validaqtdeperdida;
    QString Gerenciasomatorio;
    QString Exibetelademedida;
    int Impconveniocomtotalliquido = 0;
    QString CamposPesquisa;
    QString Mensagem;
    QString LinkMensagem;

    friend bool operator==(const TParapdv &, const TParapdv &) = default;
};
Q_DECLARE_METATYPE(TParapdv)

class TColParapdv : public QList<TParapdv>
{
};
